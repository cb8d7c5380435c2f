// The static block-dependence table, the event-driven table and the static
// dependence list: terminators, doubled separators, signs and blanks in ids,
// ids outside the signed 32-bit range, the pair flag 0, and items cut short.
// Each table is copied to a buffer of its exact size, so a reader that runs
// past the end shows under AddressSanitizer.
//
// RUN: %clang %sanflags -O0 -I %S/../bookkeeping/Inputs %s -o %t %rtlink
// RUN: %t empty && FileCheck --check-prefix=EMPTY %s < %t_dep.txt
// RUN: %t before && FileCheck --check-prefix=EMPTY %s < %t_dep.txt
// EMPTY:      {{^}}START 1:10{{$}}
// EMPTY-NEXT: {{^}}1:99 END program{{$}}
// EMPTY-NOT:  {{.}}
//
// RUN: %t only1 && grep NOM %t_dep.txt | env LC_ALL=C sort \
// RUN:   | FileCheck --strict-whitespace --check-prefix=ONLY1 %s
// ONLY1:      {{^}}1:6 NOM  INIT *|retval{{$}}
// ONLY1-EMPTY:
//
// RUN: %t both && grep NOM %t_dep.txt | env LC_ALL=C sort \
// RUN:   | FileCheck --strict-whitespace --check-prefix=BOTH %s
// RUN: %t terminated && grep NOM %t_dep.txt | env LC_ALL=C sort \
// RUN:   | FileCheck --strict-whitespace --check-prefix=BOTH %s
// RUN: %t doubled && grep NOM %t_dep.txt | env LC_ALL=C sort \
// RUN:   | FileCheck --strict-whitespace --check-prefix=BOTH %s
// BOTH:      {{^}}1:3 NOM  INIT *|n{{$}}
// BOTH-NEXT: {{^}}1:6 NOM  INIT *|retval RAW 1:3|n{{$}}
// BOTH-EMPTY:
//
// RUN: %t ids && grep NOM %t_dep.txt | env LC_ALL=C sort \
// RUN:   | FileCheck --strict-whitespace --check-prefix=IDS %s
// IDS:      {{^}}1:120 NOM  WAR 1:121|b{{$}}
// IDS-NEXT: {{^}}1:30 NOM  WAW 1:31|c{{$}}
// IDS-NEXT: {{^}}1:40 NOM  INIT *|d{{$}}
// IDS-NEXT: {{^}}1:46 NOM  INIT *|j{{$}}
// IDS-NEXT: {{^}}1:47 NOM  INIT *|k{{$}}
// IDS-NEXT: {{^}}1:48 NOM  INIT *|l{{$}}
// IDS-NEXT: {{^}}1:70 NOM  RAW 1:71|a{{$}}
// IDS-EMPTY:
//
// RUN: %t pair && grep NOM %t_dep.txt | env LC_ALL=C sort \
// RUN:   | FileCheck --strict-whitespace --check-prefix=PAIR %s
// PAIR:      {{^}}1:3 NOM  INIT *|r{{$}}
// PAIR-NEXT: {{^}}1:6 NOM  INIT *|q{{$}}
// PAIR-EMPTY:
//
// RUN: %t parts && grep NOM %t_dep.txt | env LC_ALL=C sort \
// RUN:   | FileCheck --strict-whitespace --check-prefix=PARTS %s
// PARTS:      {{^}} NOM   INIT *|x{{$}}
// PARTS-NEXT: {{^}}12:34 NOM  WAW 1:1|z{{$}}
// PARTS-NEXT: {{^}}1:2 NOM  WAW 1:2|v{{$}}
// PARTS-NEXT: {{^}}1:5 NOM  RAR 1:4|w{{$}}
// PARTS-NEXT: {{^}}1:8 NOM  RAW 1:7|y{{$}}
// PARTS-NEXT: {{^}}1:9 NOM  {{$}}
// PARTS-EMPTY:
//
// RUN: %t event && grep NOM %t_dep.txt | env LC_ALL=C sort \
// RUN:   | FileCheck --strict-whitespace --check-prefix=EVENT %s
// EVENT:      {{^}} NOM  {{$}}
// EVENT-NEXT: {{^}}1:10 NOM  RAW 1:9|a{{$}}
// EVENT-NEXT: {{^}}1:11 NOM  WAR 1:10|b{{$}}
// EVENT-NEXT: {{^}}1:20 NOM  INIT *|c{{$}}
// EVENT-NEXT: {{^}}1:22 NOM  WAW{{$}}
// EVENT-NEXT: {{^}}1:23 NOM   RAW 1:2|e{{$}}
// EVENT-NEXT: {{^}}4 NOM  4{{$}}
// EVENT-EMPTY:
//
// RUN: %t static && grep NOM %t_dep.txt | env LC_ALL=C sort \
// RUN:   | FileCheck --strict-whitespace --check-prefix=STATIC %s
// STATIC:      {{^}} NOM  {{$}}
// STATIC-NEXT: {{^}}1:157 NOM  WAW 1:92|retval{{$}}
// STATIC-NEXT: {{^}}1:243 NOM  RAW 1:157|retval{{$}}
// STATIC-NEXT: {{^}}1:5 NOM  INIT *|x{{$}}
// STATIC-NEXT: {{^}}noblank NOM  noblank{{$}}
// STATIC-EMPTY:
//
// RUN: %t merge && grep NOM %t_dep.txt | env LC_ALL=C sort \
// RUN:   | FileCheck --strict-whitespace --check-prefix=MERGE %s
// MERGE:      {{^}}1:3 NOM  INIT *|n{{$}}
// MERGE-NEXT: {{^}}1:6 NOM  RAW 1:3|n WAR 1:1|m{{$}}
// MERGE-EMPTY:

#include "bookkeeping.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

static const char *TwoEntries =
    "0=1:3 INIT *|n,1:6 RAW 1:3|n/1=1:6 INIT *|retval";

static void readTable(void (*reader)(char *), const char *text) {
  size_t size = strlen(text) + 1;
  char *copy = malloc(size);
  memcpy(copy, text, size);
  reader(copy);
  free(copy);
}

static void runCase(const char *name) {
  if (!strcmp(name, "empty")) {
    __qv_report_bb(0);
    readTable(__qv_add_bb_deps, "");
    readTable(__qv_add_event_driven_deps, "");
    readTable(__qv_add_static_deps, "");
  } else if (!strcmp(name, "only1")) {
    __qv_report_bb(1);
    readTable(__qv_add_bb_deps, TwoEntries);
  } else if (!strcmp(name, "both")) {
    __qv_report_bb(1);
    __qv_report_bb(0);
    readTable(__qv_add_bb_deps, TwoEntries);
  } else if (!strcmp(name, "terminated")) {
    __qv_report_bb(0);
    __qv_report_bb(1);
    readTable(__qv_add_bb_deps,
              "0=1:3 INIT *|n,1:6 RAW 1:3|n,/1=1:6 INIT *|retval,/");
  } else if (!strcmp(name, "doubled")) {
    __qv_report_bb(0);
    __qv_report_bb(1);
    readTable(__qv_add_bb_deps,
              "//0=1:3 INIT *|n,,1:6 RAW 1:3|n//1=1:6 INIT *|retval,,//");
  } else if (!strcmp(name, "ids")) {
    __qv_report_bb(7);
    __qv_report_bb(12);
    __qv_report_bb(-3);
    __qv_report_bb(INT32_MIN);
    readTable(__qv_add_bb_deps,
              "  7=1:70 RAW 1:71|a/+12=1:120 WAR 1:121|b/-3=1:30 WAW 1:31|c"
              "/-2147483648=1:40 INIT *|d"
              // Out of range: would wrap to announced ids INT32_MIN and 7.
              "/2147483648=1:41 INIT *|e/4294967303=1:42 INIT *|f"
              "/99999999999999999999999=1:43 INIT *|g"
              // No number where the id should begin.
              "/x7=1:44 INIT *|h/- 7=1:45 INIT *|i/+=1:49 INIT *|m"
              // The number ends at the first other character; the id is
              // the first run without "=".
              "/7x=1:46 INIT *|j/=12=1:47 INIT *|k/\t12 =1:48 INIT *|l"
              // Announced but without "=": nothing.
              "/12/==/=");
    // Cut short after a sign or inside a number.
    readTable(__qv_add_bb_deps, "-");
    readTable(__qv_add_bb_deps, "7");
    readTable(__qv_add_event_driven_deps, "4294967303=1:42 INIT *|f;+");
  } else if (!strcmp(name, "pair")) {
    __qv_report_bb_pair(0, 5);
    __qv_report_bb_pair(1, 6);
    for (int i = 0; i < 1000; ++i)
      __qv_report_bb(3);
    __qv_report_bb_pair(1, 3);
    readTable(__qv_add_bb_deps, "5=1:5 INIT *|p/6=1:6 INIT *|q/3=1:3 INIT *|r");
  } else if (!strcmp(name, "parts")) {
    __qv_report_bb(0);
    // Without sink, without type word, a line break and a carriage return
    // ending the dependence text, a sink inside other text, RAR as a type,
    // and a sink taken from the first whole "digits:digits" anywhere.
    readTable(__qv_add_bb_deps, "0=INIT *|x,1:9 garbage,1:8 RAW 1:7|y\nrest,"
                                "xx12:34yy WAW 1:1|z, 1:5  RAR 1:4|w\r,"
                                "1: 2 3:x WAW 1:2|v");
    // Entries and dependences cut off at the end of the text: "1:" is no
    // sink, so the first adds an empty text under the empty sink.
    readTable(__qv_add_bb_deps, "0=1:");
    readTable(__qv_add_bb_deps, "0=1:9 RA");
    readTable(__qv_add_bb_deps, "0=1:9 INI");
    readTable(__qv_add_bb_deps, "0=");
    readTable(__qv_add_bb_deps, "0");
  } else if (!strcmp(name, "event")) {
    __qv_report_bb(1);
    __qv_report_bb(2);
    __qv_report_bb(4);
    readTable(__qv_add_event_driven_deps,
              "1=1:10 RAW 1:9|a,1:11 WAR 1:10|b,;2=1:20 INIT *|c;;"
              "3=1:30 INIT *|d;2=1:23  RAW 1:2|e,,1:22 WAW;4");
  } else if (!strcmp(name, "static")) {
    readTable(__qv_add_static_deps, "1:243 RAW 1:157|retval;1:157 WAW "
                                    "1:92|retval;noblank;;1:5 INIT *|x");
  } else if (!strcmp(name, "merge")) {
    // The workers find INIT *|n under 1:3 and RAW 1:3|n under 1:6 too.
    static int n;
    __qv_write(L(3), ADDR(&n), "n");
    __qv_read(L(6), ADDR(&n), "n");
    __qv_report_bb(0);
    readTable(__qv_add_bb_deps, "0=1:3 INIT *|n,1:6 RAW 1:3|n,1:6 WAR 1:1|m");
    readTable(__qv_add_static_deps, "1:6 RAW 1:3|n;1:3 INIT *|n");
  }
}

int main(int argc, char **argv) {
  if (argc < 2)
    return 2;
  if (!strcmp(argv[1], "before")) {
    // Before start-up nothing is recorded or read.
    __qv_report_bb(0);
    __qv_report_bb_pair(1, 0);
    readTable(__qv_add_bb_deps, "0=1:3 INIT *|n");
    readTable(__qv_add_event_driven_deps, "0=1:3 INIT *|n");
    readTable(__qv_add_static_deps, "1:3 INIT *|n");
  }
  __qv_func_entry(L(10), 1);
  if (!strcmp(argv[1], "before"))
    readTable(__qv_add_bb_deps, "0=1:3 INIT *|n");
  runCase(argv[1]);
  __qv_finalize(L(99));
  // After finalisation nothing is recorded or read either.
  __qv_report_bb(0);
  __qv_report_bb_pair(1, 0);
  readTable(__qv_add_bb_deps, "0=1:3 INIT *|n");
  readTable(__qv_add_event_driven_deps, "0=1:3 INIT *|n");
  readTable(__qv_add_static_deps, "1:3 INIT *|n");
  return 0;
}
