// In C, a callee that does not return ends the program, also when it is not
// declared nounwind (glibc's err family), and so does pthread_exit in main:
// end markers, no call markers. pthread_exit elsewhere leaves a thread
// routine (test/Tapwright/calls.c).
// RUN: %clang %cflags -c %s -o %t.bc
// RUN: %opt -load %tapwright -Quorvex %t.bc -S -o %t.ll
// RUN: FileCheck %s < %t.ll
// RUN: %opt -verify -disable-output %t.ll

#include <err.h>
#include <pthread.h>
#include <stdarg.h>

void give_up(int why, const char *fmt, va_list ap) {
  if (why == 1)
    err(1, "err");
  if (why == 2)
    errx(2, "errx");
  if (why == 3)
    verr(3, fmt, ap);
  verrx(4, fmt, ap);
}

int main(int argc, char **argv) {
  (void)argv;
  if (argc > 3)
    errx(0, "done");
  pthread_exit(0);
}

// CHECK-LABEL: define {{.*}} @give_up(
// CHECK-NOT:     @__qv_call(
// CHECK:         call void @__qv_finalize(i32 16400)
// CHECK-NEXT:    call void (i32, i8*, ...) @err(
// CHECK-NOT:     @__qv_call(
// CHECK:         call void @__qv_finalize(i32 16402)
// CHECK-NEXT:    call void (i32, i8*, ...) @errx(
// CHECK-NOT:     @__qv_call(
// CHECK:         call void @__qv_finalize(i32 16404)
// CHECK-NEXT:    call void @verr(
// CHECK-NOT:     @__qv_call(
// CHECK:         call void @__qv_finalize(i32 16405)
// CHECK-NEXT:    call void @verrx(

// CHECK-LABEL: define {{.*}} @main(
// CHECK-NOT:     @__qv_call(
// CHECK:         call void @__qv_finalize(i32 16411)
// CHECK-NEXT:    call void (i32, i8*, ...) @errx(
// CHECK-NOT:     @__qv_call(
// CHECK-NOT:     @__qv_func_exit(
// CHECK:         call void @__qv_finalize(i32 16412)
// CHECK-NEXT:    call void @pthread_exit(i8* noundef null)
