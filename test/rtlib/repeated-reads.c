// Reads that repeat the last read of their address (same line, same name,
// no write or allocation of the address in between) are not handed to the
// workers; the file must be the one that every read gives, also under other
// settings, and the QV_DEBUG trace still shows every access and every
// dependence found.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clang %sanflags -g -O0 -I %S/Inputs %s %rtlink -o %t.dir/reads
// RUN: %t.dir/reads
// RUN: FileCheck --match-full-lines --strict-whitespace %s < %t.dir/reads_dep.txt
// RUN: count 15 < %t.dir/reads_dep.txt
// RUN: sort %t.dir/reads_dep.txt > %t.dir/default.txt
// RUN: echo USE_PERFECT=1 > %t.dir/qv.conf
// RUN: %t.dir/reads && sort %t.dir/reads_dep.txt | diff %t.dir/default.txt -
// RUN: printf 'NUM_WORKERS=1\nCHUNK_SIZE=1\n' > %t.dir/qv.conf
// RUN: %t.dir/reads && sort %t.dir/reads_dep.txt | diff %t.dir/default.txt -
// RUN: echo QV_DEBUG=1 > %t.dir/qv.conf
// RUN: %t.dir/reads > %t.dir/trace.txt
// RUN: grep -c '^instLoad at encoded LID 16404 ' %t.dir/trace.txt | FileCheck --match-full-lines --check-prefix=LOADS %s
// RUN: grep -c '^inserted dep \[1:20, RAW, 1:19\]' %t.dir/trace.txt | FileCheck --match-full-lines --check-prefix=DEPS %s
// LOADS:5
// DEPS:5

#include "entry_points.h"

int main(void) {
  int a, b, c, d;
  __qv_func_entry(L(10), 1);
  // CHECK:START 1:10

  // Five reads of one line: one RAW; the write after them is WAR on it.
  __qv_write(L(19), ADDR(&a), "a");
  for (int i = 0; i < 5; ++i)
    __qv_read(L(20), ADDR(&a), "a");
  __qv_write(L(21), ADDR(&a), "a");
  // CHECK-DAG:1:19 NOM  INIT *|a
  // CHECK-DAG:1:20 NOM  RAW 1:19|a
  // CHECK-DAG:1:21 NOM  WAR 1:20|a

  // A read on another line in between: the repeat of line 22 is the last
  // read again, so the write is WAR on line 22, not on line 23.
  __qv_write(L(25), ADDR(&b), "b");
  __qv_read(L(22), ADDR(&b), "b");
  __qv_read(L(23), ADDR(&b), "b");
  __qv_read(L(22), ADDR(&b), "b");
  __qv_write(L(24), ADDR(&b), "b");
  // CHECK-DAG:1:25 NOM  INIT *|b
  // CHECK-DAG:1:22 NOM  RAW 1:25|b
  // CHECK-DAG:1:23 NOM  RAW 1:25|b
  // CHECK-DAG:1:24 NOM  WAR 1:22|b

  // A write between two equal reads: the second read sees the new write;
  // another name on the same line is another dependence.
  __qv_write(L(26), ADDR(&c), "c");
  __qv_read(L(27), ADDR(&c), "c");
  __qv_write(L(28), ADDR(&c), "c");
  __qv_read(L(27), ADDR(&c), "c");
  __qv_read(L(27), ADDR(&c), "c2");
  // CHECK-DAG:1:26 NOM  INIT *|c
  // CHECK-DAG:1:27 NOM  RAW 1:26|c RAW 1:28|c RAW 1:28|c2
  // CHECK-DAG:1:28 NOM  WAR 1:27|c

  // An allocation between two equal reads clears the last write: the second
  // read finds nothing, and the next write is INIT.
  __qv_write(L(30), ADDR(&d), "d");
  __qv_read(L(31), ADDR(&d), "d");
  __qv_alloca(L(32), ADDR(&d), "d");
  __qv_read(L(31), ADDR(&d), "d");
  __qv_write(L(33), ADDR(&d), "d");
  // CHECK-DAG:1:31 NOM  RAW 1:30|d
  // CHECK-DAG:1:33 NOM  INIT *|d

  __qv_finalize(L(40));
  // CHECK:1:40 END program
  return 0;
}
