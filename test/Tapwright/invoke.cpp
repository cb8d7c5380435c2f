// Invokes, "__clang_" callees and the front end's support functions.
// RUN: %clangxx %cflags -c %s -o %t.bc
// RUN: %opt -load %tapwright -Quorvex %t.bc -S -o %t.ll
// RUN: FileCheck %s < %t.ll
// RUN: %opt -verify -disable-output %t.ll

int may_throw(int x);

struct Counter {
  int n;
  Counter() : n(may_throw(1)) {}
};

Counter global_counter;

int guarded(int x) noexcept {
  return may_throw(x);
}

int main() {
  try {
    return may_throw(2);
  } catch (int e) {
    return e;
  }
}

[[noreturn]] void fail(int x);
[[noreturn]] void stop() noexcept;

int pick(int x) {
  if (x < 0)
    fail(x);
  if (x > 9)
    stop();
  return x;
}

// The global object's initialiser and the module constructor are left alone.
// CHECK-LABEL: define internal void @__cxx_global_var_init()
// CHECK-NOT:     @__qv_
// CHECK:       ret void

// The constructor itself is a program function.
// CHECK-LABEL: define {{.*}} @_ZN7CounterC2Ev(
// CHECK-NEXT:  entry:
// CHECK-NEXT:    call void @__qv_func_entry(i32 16395, i32 0)

// A call in a noexcept function becomes an invoke whose handler calls
// __clang_call_terminate: marker before the invoke, nothing before the
// terminate call.
// CHECK-LABEL: define {{.*}} @_Z7guardedi(
// CHECK:         call void @__qv_call(i32 16401)
// CHECK-NEXT:    invoke noundef i32 @_Z9may_throwi(
// CHECK-NOT:     @__qv_call(
// CHECK:         call void @__clang_call_terminate(

// It does not return, but the "__clang_" rule comes first: no end marker
// in the handler above, and the function itself is on the skip list.
// CHECK-LABEL: define {{.*}} @__clang_call_terminate(
// CHECK-NOT:     @__qv_
// CHECK:       unreachable


// CHECK-LABEL: define {{.*}} @main(
// CHECK:         call void @__qv_call(i32 16406)
// CHECK-NEXT:    invoke noundef i32 @_Z9may_throwi(i32 noundef 2)
// Intrinsics with a source position are calls too.
// CHECK:         call void @__qv_call(i32 16407)
// CHECK-NEXT:    call i32 @llvm.eh.typeid.for(
// CHECK:         call void @__qv_call(i32 16407)
// CHECK-NEXT:    call i8* @__cxa_begin_catch(

// A function that does not return but may throw is left by an exception the
// program may catch: a call marker, as for a throw. One that can neither
// return nor throw ends the program: an end marker.
// CHECK-LABEL: define {{.*}} @_Z4picki(
// CHECK-NOT:     @__qv_finalize(
// CHECK:         call void @__qv_call(i32 16417)
// CHECK-NEXT:    call void @_Z4faili(
// CHECK-NOT:     @__qv_call(
// CHECK:         call void @__qv_finalize(i32 16419)
// CHECK-NEXT:    call void @_Z4stopv()

// CHECK-LABEL: define internal void @_GLOBAL__sub_I_invoke.cpp()
// CHECK-NOT:     @__qv_
// CHECK:       ret void

#include <err.h>

// RUN: FileCheck --check-prefix=ERRX %s < %t.ll

// In C++ the err family may throw as far as the compiler knows: a call, as
// for fail above, unless the caller cannot pass an exception on.
void complain(int x) {
  if (x)
    errx(1, "complain");
}

void complain_quietly(int x) noexcept {
  if (x)
    errx(1, "quietly");
}

// ERRX-LABEL: define {{.*}} @_Z8complaini(
// ERRX-NOT:     @__qv_finalize(
// ERRX:         call void @__qv_call(i32 [[#]])
// ERRX-NEXT:    call void (i32, i8*, ...) @errx(

// In the noexcept function the call is an invoke whose handler terminates.
// ERRX-LABEL: define {{.*}} @_Z16complain_quietlyi(
// ERRX-NOT:     @__qv_call(
// ERRX:         call void @__qv_finalize(i32 [[#]])
// ERRX-NEXT:    invoke void (i32, i8*, ...) @errx(
