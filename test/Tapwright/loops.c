// Loop entry and exit calls for the front end's for, while and do loops.
// RUN: %clang %cflags -c %s -o %t.bc
// RUN: %opt -load %tapwright -Quorvex %t.bc -S -o %t.ll 2>%t.err
// RUN: FileCheck %s < %t.ll
// RUN: count 0 < %t.err
// A second module numbers its loops from 0 again.
// RUN: %clang %cflags -c %S/Inputs/one-loop.c -o %t2.bc
// RUN: %opt -load %tapwright -Quorvex %t2.bc -S -o - | FileCheck --check-prefix=SECOND %s
// With -qv-loop-par=false no loop call is inserted, the rest is unchanged.
// RUN: %opt -load %tapwright -Quorvex -qv-loop-par=false %t.bc -S -o %t.off.ll 2>&1 | count 0
// RUN: FileCheck --check-prefix=OFF %s < %t.off.ll
// RUN: grep -v '__qv_loop_' %t.ll > %t.stripped.ll
// RUN: grep -v '__qv_loop_' %t.off.ll | diff - %t.stripped.ll

int loops(int n) {
  int s = 0;
  for (int i = 0; i < n; i++)
    s += i;
  int k = 0;
  while (k < n)
    k++;
  do {
    k--;
  } while (k > 0);
  return s + k;
}

int find(int *a, int n, int x) {
  for (int i = 0; i < n; i++)
    if (a[i] == x)
      return i;
  return -1;
}

// The entry call stands before the header's first located instruction, and
// so ahead of the read pair of the condition's load.
// CHECK-LABEL: define {{.*}} @loops(
// CHECK:       for.cond:
// CHECK-NEXT:    call void @__qv_loop_entry(i32 16401, i32 0)
// CHECK-NEXT:    ptrtoint
// CHECK-NEXT:    call void @__qv_read(i32 16401,
// CHECK-NEXT:    load i32, i32* %i
// CHECK:       for.end:
// CHECK-NEXT:    call void @__qv_loop_exit(i32 16403, i32 0)
// CHECK:       while.cond:
// CHECK-NEXT:    call void @__qv_loop_entry(i32 16404, i32 1)
// CHECK:       while.end:
// CHECK-NEXT:    call void @__qv_loop_exit(i32 16406, i32 1)
// The do loop's header is its body.
// CHECK:       do.body:
// CHECK-NEXT:    call void @__qv_loop_entry(i32 16407, i32 2)
// CHECK:       do.end:
// CHECK-NEXT:    call void @__qv_loop_exit(i32 16409, i32 2)

// Numbering runs on into the next function. The exit through "return" is
// not recognised: only for.end gets the exit call.
// CHECK-LABEL: define {{.*}} @find(
// CHECK:       for.cond:
// CHECK-NEXT:    call void @__qv_loop_entry(i32 16413, i32 3)
// CHECK:       for.end:
// CHECK-NEXT:    call void @__qv_loop_exit(i32 16416, i32 3)
// CHECK:       return:
// CHECK-NOT:     __qv_loop_exit
// CHECK:         ret i32

// SECOND: call void @__qv_loop_entry({{.*}}, i32 0)
// SECOND: call void @__qv_loop_exit({{.*}}, i32 0)

// OFF-NOT: call void @__qv_loop_
