// Call markers, exit markers and end markers around calls.
// RUN: %clang %cflags -c %s -o %t.bc
// RUN: %opt -load %tapwright -Quorvex %t.bc -S -o %t.ll
// RUN: FileCheck %s < %t.ll
// RUN: %opt -verify -disable-output %t.ll

#include <assert.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct big { int v[32]; };

void my__qv_probe(void) {}

int apply(int (*fn)(int), int x) {
  return fn(x);
}

void copy(struct big *d, struct big *s) {
  *d = *s;
}

void *worker(void *arg) {
  pthread_exit(arg);
}

void check(int x) {
  assert(x > 0);
  if (x > 100)
    abort();
}

int main(int argc, char **argv) {
  printf("%d\n", argc);
  my__qv_probe();
  if (argc > 5)
    exit(2);
  return 0;
}

int bump(int x) { return x + 1; }

int tail(int x) {
  __attribute__((musttail)) return bump(x);
}

// Its name holds "__qv_": the function itself is on the skip list.
// CHECK-LABEL: define {{.*}} @my__qv_probe(
// CHECK-NEXT:  entry:
// CHECK-NEXT:    ret void

// A call through a pointer gets a marker with its own position.
// CHECK-LABEL: define {{.*}} @apply(
// CHECK:         call void @__qv_call(i32 16402), !dbg [[L1:![0-9]+]]
// CHECK-NEXT:    call i32 %{{[0-9]+}}(i32 noundef %{{[0-9]+}}), !dbg [[L1]]

// So does a memory-copy intrinsic.
// CHECK-LABEL: define {{.*}} @copy(
// CHECK:         call void @__qv_call(i32 16406)
// CHECK-NEXT:    call void @llvm.memcpy

// pthread_exit: exit marker, no call marker.
// CHECK-LABEL: define {{.*}} @worker(
// CHECK-NOT:     @__qv_call(
// CHECK:         call void @__qv_func_exit(i32 16410, i32 0)
// CHECK-NEXT:    call void @pthread_exit(

// The assertion routine and abort do not return: end markers.
// CHECK-LABEL: define {{.*}} @check(
// CHECK-NOT:     @__qv_call(
// CHECK:         call void @__qv_finalize(i32 16414)
// CHECK-NEXT:    call void @__assert_fail(
// CHECK-NOT:     @__qv_call(
// CHECK:         call void @__qv_finalize(i32 16416)
// CHECK-NEXT:    call void @abort()
// CHECK:         call void @__qv_func_exit(i32 16417, i32 0)
// CHECK-NEXT:    ret void

// printf gets a marker; a "__qv_" callee gets nothing; exit gets an end
// marker; main's return gets an end marker.
// CHECK-LABEL: define {{.*}} @main(
// CHECK-NEXT:  entry:
// CHECK-NEXT:    call void @__qv_func_entry(i32 16419, i32 1)
// CHECK:         call void @__qv_call(i32 16420)
// CHECK-NEXT:    call i32 (i8*, ...) @printf(
// CHECK-NEXT:    call void @my__qv_probe()
// CHECK-NOT:     @__qv_call(
// CHECK:         call void @__qv_finalize(i32 16423)
// CHECK-NEXT:    call void @exit(i32 noundef 2)
// CHECK-NOT:     @__qv_call(
// CHECK:         call void @__qv_finalize(i32 16424)
// CHECK-NEXT:    ret i32

// A musttail call must stay directly before its return: the exit marker goes
// before the call and its call marker, so the callee, which takes over the
// frame, is entered after the caller has been left.
// CHECK-LABEL: define {{.*}} @tail(
// CHECK:         call void @__qv_func_exit(i32 16430, i32 0), !dbg [[T:![0-9]+]]
// CHECK-NEXT:    call void @__qv_call(i32 16430), !dbg [[T]]
// CHECK-NEXT:    %call = musttail call i32 @bump(
// CHECK-NEXT:    ret i32 %call
