// Functions left open when __qv_finalize runs from a nested function: their
// loops are closed with the finalisation line as end, and no END func line
// is written for them. A finalisation line of 0 leaves the ends unset.
// RUN: %clang %sanflags -O0 -I %S/Inputs %s -o %t %rtlink
// RUN: %t
// RUN: FileCheck --check-prefix=FILE %s < %t_dep.txt
// RUN: grep 'BGN func' %t_dep.txt | env LC_ALL=C sort \
// RUN:   | FileCheck --check-prefix=CALLS %s
// RUN: grep loop %t_dep.txt | paste -d ' ' - - | env LC_ALL=C sort \
// RUN:   | FileCheck --check-prefix=LOOPS %s
// RUN: %t no-line
// RUN: grep loop %t_dep.txt | paste -d ' ' - - | env LC_ALL=C sort \
// RUN:   | FileCheck --check-prefix=NOLINE %s
// RUN: FileCheck --check-prefix=NOLINE-END %s < %t_dep.txt

#include "bookkeeping.h"

static int32_t finalLine;

static void h(void) {
  __qv_func_entry(L(30), 0);
  runHeader(L(32), 2, 2);
  __qv_finalize(finalLine); // as before a call of exit
}

static void g(void) {
  __qv_func_entry(L(20), 0);
  runHeader(L(22), 1, 5);
  __qv_call(L(23));
  h();
}

int main(int argc, char **argv) {
  (void)argv;
  finalLine = argc > 1 ? 0 : L(34);
  __qv_func_entry(L(10), 1);
  // An earlier instance set the end of loop 0 already.
  runHeader(L(12), 0, 2);
  __qv_loop_exit(L(14), 0);
  runHeader(L(12), 0, 6);
  __qv_call(L(13));
  g();
  return 0;
}

// FILE:          {{^}}START 1:10{{$}}
// FILE-COUNT-6:  loop
// FILE-NEXT:     BGN func
// FILE-NEXT:     BGN func
// FILE-NEXT:     {{^}}1:34 END program{{$}}
// FILE-NOT:      {{.}}

// CALLS:      {{^}}1:13 BGN func 1:20{{$}}
// CALLS-NEXT: {{^}}1:23 BGN func 1:30{{$}}
// CALLS-EMPTY:

// LOOPS:      1:12 BGN loop 3 1:14 END loop
// LOOPS-NEXT: 1:22 BGN loop 4 1:34 END loop
// LOOPS-NEXT: 1:32 BGN loop 1 1:34 END loop
// LOOPS-EMPTY:

// NOLINE:      1:12 BGN loop 3 1:14 END loop
// NOLINE-NEXT: 1:22 BGN loop 4 * END loop
// NOLINE-NEXT: 1:32 BGN loop 1 * END loop
// NOLINE-EMPTY:
// NOLINE-END: {{^}}* END program{{$}}
