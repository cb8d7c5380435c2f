// The four dependence kinds and their quirks, then the same program under
// other chunk sizes, worker counts and the exact shadow memory: the file must
// not change.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clang %sanflags -g -O0 -I %S/Inputs %s %rtlink -o %t.dir/kinds
// RUN: %t.dir/kinds
// Patterns start right after the colon: the lines are matched whole, blanks included.
// RUN: FileCheck --match-full-lines --strict-whitespace %s < %t.dir/kinds_dep.txt
// RUN: count 19 < %t.dir/kinds_dep.txt
// RUN: sort %t.dir/kinds_dep.txt > %t.dir/default.txt
// RUN: echo CHUNK_SIZE=1 > %t.dir/qv.conf
// RUN: %t.dir/kinds && sort %t.dir/kinds_dep.txt | diff %t.dir/default.txt -
// RUN: echo CHUNK_SIZE=70000 > %t.dir/qv.conf
// RUN: %t.dir/kinds && sort %t.dir/kinds_dep.txt | diff %t.dir/default.txt -
// RUN: echo NUM_WORKERS=1 > %t.dir/qv.conf
// RUN: %t.dir/kinds && sort %t.dir/kinds_dep.txt | diff %t.dir/default.txt -
// RUN: printf 'NUM_WORKERS=7\nCHUNK_SIZE=2\n' > %t.dir/qv.conf
// RUN: %t.dir/kinds && sort %t.dir/kinds_dep.txt | diff %t.dir/default.txt -
// RUN: echo USE_PERFECT=1 > %t.dir/qv.conf
// RUN: %t.dir/kinds && sort %t.dir/kinds_dep.txt | diff %t.dir/default.txt -

#include "entry_points.h"

int main(void) {
  int x, y, z, w, u, r, q, d, n, zero;
  __qv_func_entry(L(10), 1);
  // CHECK:START 1:10

  // First writes: INIT with source "*"; texts of one sink sorted.
  __qv_write(L(3), ADDR(&x), "x");
  __qv_write(L(3), ADDR(&n), "n");
  // CHECK-DAG:1:3 NOM  INIT *|n INIT *|x

  // A read of never-written memory is neither reported nor remembered, so
  // the later write is INIT, not WAR.
  __qv_read(L(4), ADDR(&y), "y");
  __qv_write(L(5), ADDR(&y), "y");
  // CHECK-DAG:1:5 NOM  INIT *|y

  // Write, read, write, write: RAW, WAR, and WAW because WAR cleared the read.
  __qv_write(L(6), ADDR(&z), "z");
  __qv_read(L(7), ADDR(&z), "z");
  __qv_write(L(8), ADDR(&z), "z");
  __qv_write(L(9), ADDR(&z), "z");
  // CHECK-DAG:1:6 NOM  INIT *|z
  // CHECK-DAG:1:7 NOM  RAW 1:6|z
  // CHECK-DAG:1:8 NOM  WAR 1:7|z
  // CHECK-DAG:1:9 NOM  WAW 1:8|z

  // Two reads on two lines: two RAW, one WAR on the later read only.
  __qv_write(L(11), ADDR(&w), "w");
  __qv_read(L(12), ADDR(&w), "w");
  __qv_read(L(13), ADDR(&w), "w");
  __qv_write(L(14), ADDR(&w), "w");
  // CHECK-DAG:1:11 NOM  INIT *|w
  // CHECK-DAG:1:12 NOM  RAW 1:11|w
  // CHECK-DAG:1:13 NOM  RAW 1:11|w
  // CHECK-DAG:1:14 NOM  WAR 1:13|w

  // An allocation clears the last write: no RAW, and the next write is INIT.
  __qv_write(L(15), ADDR(&u), "u");
  __qv_alloca(L(16), ADDR(&u), "u");
  __qv_read(L(17), ADDR(&u), "u");
  __qv_write(L(18), ADDR(&u), "u");
  // CHECK-DAG:1:15 NOM  INIT *|u
  // CHECK-DAG:1:18 NOM  INIT *|u

  // The same dependence found many times is held once.
  __qv_write(L(20), ADDR(&r), "r");
  for (int i = 0; i < 5; ++i)
    __qv_read(L(21), ADDR(&r), "r");
  // CHECK-DAG:1:20 NOM  INIT *|r
  // CHECK-DAG:1:21 NOM  RAW 1:20|r

  // Texts within a line are sorted byte-wise: INIT before RAW.
  __qv_read(L(30), ADDR(&n), "n");
  __qv_write(L(30), ADDR(&q), "q");
  // CHECK-DAG:1:30 NOM  INIT *|q RAW 1:3|n

  // Dependences of sink 0 are dropped.
  __qv_write(0, ADDR(&zero), "zero");
  __qv_read(0, ADDR(&x), "x");

  // __qv_decl is an allocation too.
  __qv_write(L(40), ADDR(&d), "d");
  __qv_decl(L(41), ADDR(&d), "d");
  __qv_write(L(42), ADDR(&d), "d");
  // CHECK-DAG:1:40 NOM  INIT *|d
  // CHECK-DAG:1:42 NOM  INIT *|d

  __qv_finalize(L(50));
  // CHECK:1:50 END program
  return 0;
}
