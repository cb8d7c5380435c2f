// Branches, a loop and an exit outside main, profiled with and without
// --omit. Single-block entries are announced whenever their block runs,
// also on a path where their dependence did not occur: with --omit the read
// after the loop also depends on the initial write of s, and the read of y
// after the branch on its initial write even when the branch overwrote y.
// A block that is still running when the program ends announces nothing.
// RUN: rm -rf %t && mkdir -p %t && cd %t
// The exact shadow memory: no two addresses share a history, whatever the
// stack addresses of a run.
// RUN: %clang %s -o plain-build
//
// The program returns from main.
// RUN: ./plain-build 1 0 > expected1.out
// RUN: mkdir -p full1 && echo USE_PERFECT=1 > full1/qv.conf
// RUN: env QV_BUILD=%qvbuild %python %qvroot/tools/quorvex.py profile -o full1 %s -- 1 0 > full1.out
// RUN: mkdir -p omit1 && echo USE_PERFECT=1 > omit1/qv.conf
// RUN: env QV_BUILD=%qvbuild %python %qvroot/tools/quorvex.py profile --omit -o omit1 %s -- 1 0 > omit1.out 2>/dev/null
// RUN: FileCheck --check-prefix=OUT1 %s < expected1.out
// RUN: FileCheck --check-prefix=OUT1 %s < full1.out
// RUN: FileCheck --check-prefix=OUT1 %s < omit1.out
// RUN: %python %S/Inputs/depdiff.py full full1/branches_dep.txt omit omit1/branches_dep.txt \
// RUN:   | FileCheck --check-prefix=DIFF1 --match-full-lines %s
//
// The program ends through exit in finish: the table is read before that
// __qv_finalize too, and the exiting block's announcement runs before it.
// RUN: ./plain-build 5 101 > expected2.out
// RUN: mkdir -p full2 && echo USE_PERFECT=1 > full2/qv.conf
// RUN: env QV_BUILD=%qvbuild %python %qvroot/tools/quorvex.py profile -o full2 %s -- 5 101 > full2.out
// RUN: mkdir -p omit2 && echo USE_PERFECT=1 > omit2/qv.conf
// RUN: env QV_BUILD=%qvbuild %python %qvroot/tools/quorvex.py profile --omit -o omit2 %s -- 5 101 > omit2.out 2>/dev/null
// RUN: FileCheck --check-prefix=OUT2 %s < expected2.out
// RUN: FileCheck --check-prefix=OUT2 %s < full2.out
// RUN: FileCheck --check-prefix=OUT2 %s < omit2.out
// RUN: %python %S/Inputs/depdiff.py full full2/branches_dep.txt omit omit2/branches_dep.txt \
// RUN:   | FileCheck --check-prefix=DIFF2 --match-full-lines %s
// RUN: FileCheck --check-prefix=EXITED %s < omit2/branches_dep.txt

#include <stdio.h>
#include <stdlib.h>

int g;

int pick(int n) {
  int y = 0;
  if (n > 2)
    y = n;
  else
    g = n;
  return y;
}

int sum(int n) {
  int s = 0;
  for (int i = 0; i < n; i++)
    s += i;
  return s;
}

void finish(int code) {
  int z = code;
  if (z > 100) {
    printf("leaving\n");
    exit(z - 101);
  }
}

int main(int argc, char **argv) {
  int a = pick(atoi(argv[1]));
  int b = sum(4);
  printf("%d %d\n", a, b);
  finish(atoi(argv[2]));
  return 0;
}
// OUT1:      0 6
// OUT1-NOT:  leaving
// DIFF1:      begin
// DIFF1-NEXT: only-omit: 1:56 RAW 1:53|s
// DIFF1-NEXT: end

// OUT2:      5 6
// OUT2-NEXT: leaving
// main's block is still running when finish ends the program, so its
// announcement, at the block's end, never runs: main's own dependences are
// missing with --omit.
// DIFF2:      begin
// DIFF2-NEXT: only-full: 1:67 INIT *|argc
// DIFF2-NEXT: only-full: 1:67 INIT *|argv
// DIFF2-NEXT: only-full: 1:67 INIT *|retval
// DIFF2-NEXT: only-full: 1:68 INIT *|a
// DIFF2-NEXT: only-full: 1:68 RAW 1:67|argv
// DIFF2-NEXT: only-full: 1:69 INIT *|b
// DIFF2-NEXT: only-full: 1:70 RAW 1:68|a
// DIFF2-NEXT: only-full: 1:70 RAW 1:69|b
// DIFF2-NEXT: only-full: 1:71 RAW 1:67|argv
// DIFF2-NEXT: only-omit: 1:49 RAW 1:44|y
// DIFF2-NEXT: only-omit: 1:56 RAW 1:53|s
// DIFF2-NEXT: end
// Dependences of erased calls in finish, in sum and in the exiting block.
// EXITED-DAG: {{^}}1:63 NOM  RAW 1:60|z{{$}}
// EXITED-DAG: {{^}}1:55 NOM  RAW 1:53|s RAW 1:54|i RAW 1:55|s WAR 1:55|s{{$}}
// EXITED-DAG: {{^}}1:60 NOM  INIT *|z RAW 1:59|code{{$}}
