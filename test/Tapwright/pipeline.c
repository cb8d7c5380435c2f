// The pass joins the standard pipelines: at level 0, and at the end of the
// optimisation passes, where dead-prototype removal has run since the
// declarations were made.
// RUN: %clang %cflags -c %s -o %t.bc
// RUN: %opt -load %tapwright -O0 %t.bc -S -o - | FileCheck %s
// RUN: %opt -load %tapwright -O2 %t.bc -S -o %t.o2.ll
// RUN: FileCheck %s < %t.o2.ll
// RUN: %opt -verify -disable-output %t.o2.ll
// RUN: %clang -flegacy-pass-manager -Xclang -load -Xclang %tapwright -g -O0 \
// RUN:   -fno-discard-value-names -S -emit-llvm %s -o - | FileCheck %s
// RUN: %clang -flegacy-pass-manager -Xclang -load -Xclang %tapwright -g -O2 \
// RUN:   -S -emit-llvm %s -o - 2>/dev/null | FileCheck --check-prefix=CLANG-O2 %s

int twice(int x) { return 2 * x; }

int main(void) { return twice(0); }

// CHECK-LABEL: define {{.*}} @twice(
// CHECK:         call void @__qv_func_entry(i32 16398, i32 0)
// CHECK:         call void @__qv_func_exit(i32 16398, i32 0)
// CHECK-LABEL: define {{.*}} @main(
// CHECK:         call void @__qv_func_entry(i32 16400, i32 1)
// CHECK:         call void @__qv_finalize(i32 16400)
// CHECK:       declare void @__qv_func_entry(i32, i32)

// CLANG-O2-LABEL: define {{.*}} @main(
// CLANG-O2:         call void @__qv_func_entry(i32 16400, i32 1)
// CLANG-O2:         call void @__qv_finalize(i32 16400)

// The pass and its option are registered with opt; the option is hidden.
// RUN: %opt -load %tapwright -help-hidden | FileCheck --check-prefix=HELP %s
// HELP-DAG: --Quorvex {{ *}}- Quorvex: finding potential parallelism.
// HELP-DAG: --qv-loop-par {{ *}}- Check loop parallelism
// RUN: %opt -load %tapwright -help | FileCheck --check-prefix=VISIBLE %s
// VISIBLE-NOT: qv-loop-par
