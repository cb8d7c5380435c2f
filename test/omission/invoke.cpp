// An address handed to an invoked function escapes as it does through a
// call: here next() reads x through its reference, so x's own calls must
// stay or the profile loses the dependence of that read on x = 7.
// RUN: rm -rf %t && mkdir -p %t && cd %t
// RUN: %clangxx %cflags -c %s -o in.bc
// RUN: %opt -load %tapwright -load %trimwell -Quorvex -trimwell in.bc -S -o out.ll 2> account.txt
// RUN: FileCheck %s < out.ll
// RUN: FileCheck --check-prefix=LOCALS %s < account.txt
//
// End to end, with and without --omit. The one difference: the destructor's
// load of this has no source position, so the runtime never sees it, while
// the table files it at the declaration line. The exact shadow memory: no
// two addresses share a history, whatever the stack addresses of a run.
// RUN: mkdir -p full && echo USE_PERFECT=1 > full/qv.conf
// RUN: env QV_BUILD=%qvbuild %python %qvroot/tools/quorvex.py profile -o full %s > full.out
// RUN: mkdir -p omit && echo USE_PERFECT=1 > omit/qv.conf
// RUN: env QV_BUILD=%qvbuild %python %qvroot/tools/quorvex.py profile --omit -o omit %s > omit.out 2>/dev/null
// RUN: FileCheck --check-prefix=OUT %s < full.out
// RUN: FileCheck --check-prefix=OUT %s < omit.out
// RUN: %python %S/e2e/Inputs/depdiff.py full full/invoke_dep.txt omit omit/invoke_dep.txt \
// RUN:   | FileCheck --check-prefix=DIFF --match-full-lines %s

#include <cstdio>

struct Guard {
  ~Guard() { std::puts("done"); }
};

static int next(const int &v) { return v + 1; }

int main() {
  Guard g;
  int x = 5;
  x = 7;
  int r = next(x);
  std::printf("%d\n", r);
  return 0;
}
// CHECK-LABEL: define {{.*}} @main(
// CHECK:       %x = alloca i32
// CHECK-NEXT:  ptrtoint i32* %x to i64
// CHECK-NEXT:  call void @__qv_alloca(
// CHECK:       call void @llvm.dbg.declare(metadata i32* %x,
// CHECK-NEXT:  ptrtoint i32* %x to i64
// CHECK-NEXT:  call void @__qv_write(
// CHECK-NEXT:  store i32 5, i32* %x
// CHECK-NEXT:  ptrtoint i32* %x to i64
// CHECK-NEXT:  call void @__qv_write(
// CHECK-NEXT:  store i32 7, i32* %x
// CHECK:       invoke noundef i32 @_ZL4nextRKi(i32* noundef nonnull align 4 dereferenceable(4) %x)

// LOCALS-LABEL: Omission Analysis on main
// LOCALS:       --- Local Values ---
// LOCALS-NOT:   {{^x$}}
// LOCALS:       --- Conditional BB Dependences:

// OUT:      8
// OUT-NEXT: done

// DIFF:      begin
// DIFF-NEXT: only-omit: 1:26 RAW 1:26|this
// DIFF-NEXT: end
