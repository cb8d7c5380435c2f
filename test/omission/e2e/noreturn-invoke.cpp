// A call of a function that does not return, made with an object to
// destroy in scope, is an invoke that ends its block. The block's
// announcements stand before the __qv_finalize that precedes the invoke,
// where they still run; behind it the runtime has ended and the read of r
// on line 34 would lose its dependence on line 31 with --omit.
// RUN: rm -rf %t && mkdir -p %t && cd %t
// The exact shadow memory: no two addresses share a history, whatever the
// stack addresses of a run.
// RUN: mkdir -p full && echo USE_PERFECT=1 > full/qv.conf
// RUN: env QV_BUILD=%qvbuild %python %qvroot/tools/quorvex.py profile -o full %s > full.out
// RUN: mkdir -p omit && echo USE_PERFECT=1 > omit/qv.conf
// RUN: env QV_BUILD=%qvbuild %python %qvroot/tools/quorvex.py profile --omit -o omit %s > omit.out 2>/dev/null
// RUN: FileCheck --check-prefix=OUT %s < full.out
// RUN: FileCheck --check-prefix=OUT %s < omit.out
// RUN: %python %S/Inputs/depdiff.py full full/noreturn-invoke_dep.txt omit omit/noreturn-invoke_dep.txt \
// RUN:   | FileCheck --check-prefix=DIFF --match-full-lines %s
// RUN: FileCheck --check-prefix=DEPS %s < omit/noreturn-invoke_dep.txt
// RUN: llvm-dis omit/program.inst.bc -o - | FileCheck --check-prefix=IR %s

#include <cstdio>
#include <cstdlib>

struct Guard {
  ~Guard() { std::puts("not reached"); }
};

[[noreturn]] static void leave(int code) { std::exit(code); }

int main() {
  Guard g;
  int r = 7;
  std::printf("%d\n", r);
  if (r > 6)
    leave(r - 7);
  return 0;
}
// OUT:      7
// OUT-NOT:  not reached

// DIFF:      begin
// DIFF-NEXT: end
// DEPS-DAG:  {{^}}1:34 NOM  RAW 1:31|r{{$}}

// IR-LABEL:  define {{.*}} @main(
// IR:        if.then:
// IR-NEXT:   ptrtoint i32* %r to i64
// IR-NEXT:   load i32, i32* %r
// IR-NEXT:   sub nsw
// IR-NEXT:   call void @__qv_report_bb(i32 {{[0-9]+}})
// IR-NEXT:   call void @__qv_add_bb_deps(
// IR-NEXT:   call void @__qv_finalize(
// IR-NEXT:   invoke void @_ZL5leavei(
