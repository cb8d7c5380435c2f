// A loop left only through exit: no path leads from its accesses to the
// function's return, so the dependence graph does not hold them and their
// calls stay. The variable they access then keeps all its calls: with
// x = argc's call erased, the loop's first read of x would find no write
// and lose its dependence on line 32 (an INIT of line 36 in its place).
// RUN: rm -rf %t && mkdir -p %t && cd %t
// The exact shadow memory: no two addresses share a history, whatever the
// stack addresses of a run.
// RUN: %clang %s -o plain-build && ./plain-build > expected.out
// RUN: mkdir -p full && echo USE_PERFECT=1 > full/qv.conf
// RUN: env QV_BUILD=%qvbuild %python %qvroot/tools/quorvex.py profile -o full %s > full.out
// RUN: mkdir -p omit && echo USE_PERFECT=1 > omit/qv.conf
// RUN: env QV_BUILD=%qvbuild %python %qvroot/tools/quorvex.py profile --omit -o omit %s > omit.out 2> omit.err
// RUN: FileCheck --check-prefix=OUT %s < expected.out
// RUN: FileCheck --check-prefix=OUT %s < full.out
// RUN: FileCheck --check-prefix=OUT %s < omit.out
// RUN: %python %S/Inputs/depdiff.py full full/endless-loop_dep.txt omit omit/endless-loop_dep.txt \
// RUN:   | FileCheck --check-prefix=DIFF --match-full-lines %s
// RUN: FileCheck --check-prefix=DEPS %s < omit/endless-loop_dep.txt
// RUN: llvm-dis omit/program.inst.bc -o - | FileCheck --check-prefix=IR %s
// RUN: FileCheck --check-prefix=ACCOUNT %s < omit.err

#include <stdio.h>
#include <stdlib.h>

int step(int v) {
  int w = v * 2;
  return w;
}

int main(int argc, char **argv) {
  int x = argc;
  if (argc > 1)
    return step(x);
  for (;;) {
    x = x + 1;
    if (x > 5) {
      puts("six");
      exit(0);
    }
  }
}
// OUT: six

// DIFF:      begin
// DIFF-NEXT: end
// DEPS-DAG:  {{^}}1:36 NOM  RAW 1:32|x RAW 1:36|x WAR 1:36|x{{$}}

// x keeps its calls; step's w, whose accesses all reach the return, loses
// them.
// IR-LABEL:  define {{.*}} @step(
// IR-NOT:    call void @__qv_write(
// IR:        store i32 %mul, i32* %w
// IR-LABEL:  define {{.*}} @main(
// IR:        call void @__qv_write(
// IR-NEXT:   store i32 %{{[0-9]+}}, i32* %x
// IR:        call void @__qv_read(
// IR-NEXT:   load i32, i32* %x
// IR:        call void @__qv_write(
// IR-NEXT:   store i32 %add, i32* %x

// The account lists x among the local values of the escape test, but none
// of its accesses is omitted.
// ACCOUNT-LABEL: Omission Analysis on main
// ACCOUNT:       --- Local Values ---
// ACCOUNT:       {{^x$}}
// ACCOUNT:       --- Program Instructions:
// ACCOUNT-NOT:   | x | OMITTED
// ACCOUNT:       Done with function main:
