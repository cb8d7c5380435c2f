// Straight-line code: profiled with and without --omit, the dependence
// files hold the same lines, and the program prints what its plain build
// prints.
// RUN: rm -rf %t && mkdir -p %t && cd %t
// The exact shadow memory: no two addresses share a history, whatever the
// stack addresses of a run.
// RUN: %clang %s -o plain-build && ./plain-build > expected.out
// RUN: mkdir -p full && echo USE_PERFECT=1 > full/qv.conf
// RUN: env QV_BUILD=%qvbuild %python %qvroot/tools/quorvex.py profile -o full %s > full.out
// RUN: mkdir -p omit && echo USE_PERFECT=1 > omit/qv.conf
// RUN: env QV_BUILD=%qvbuild %python %qvroot/tools/quorvex.py profile --omit -o omit %s > omit.out 2> omit.err
// RUN: FileCheck --check-prefix=OUT %s < full.out
// RUN: FileCheck --check-prefix=OUT %s < omit.out
// RUN: FileCheck --check-prefix=OUT %s < expected.out
// RUN: sort full/straight-line_dep.txt > full.sorted
// RUN: sort omit/straight-line_dep.txt > omit.sorted
// RUN: diff full.sorted omit.sorted
// The omission pass did erase access calls.
// RUN: FileCheck --check-prefix=ERASED %s < omit.err
// RUN: FileCheck --check-prefix=DEPS %s < omit/straight-line_dep.txt

#include <stdio.h>

int g;

int add(int a, int b) {
  int s = a + b;
  g = s;
  return s;
}

int main(void) {
  int x = 1;
  int y = x + 2;
  x = add(x, y);
  y = x * y;
  printf("%d %d\n", x, y);
  return 0;
}
// OUT: 4 12
// ERASED: Omission Analysis on add
// ERASED: Write  | 27,7 | s | OMITTED
// DEPS-DAG: {{^}}1:27 NOM  INIT *|s RAW 1:26|a RAW 1:26|b{{$}}
// DEPS-DAG: {{^}}1:35 NOM  RAW 1:33|x RAW 1:34|y WAR 1:35|x{{$}}
