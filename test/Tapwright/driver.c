// Skip list, file ids and the eleven declarations.
// RUN: %clang %cflags -c %s -o %t.bc
// RUN: %opt -load %tapwright -Quorvex %t.bc -S -o %t.ll
// RUN: FileCheck %s < %t.ll
//
// A mapping that lists this file gives its id to every LID.
// RUN: printf '4\t%%s\n' %s > %t.map
// RUN: %opt -load %tapwright -Quorvex -fm-path=%t.map %t.bc -S -o - \
// RUN:   | FileCheck --check-prefix=MAPPED %s
//
// A mapping that does not list it: nothing is instrumented, the
// declarations are still added.
// RUN: printf '1\t/nowhere/else.c\n' > %t.other
// RUN: %opt -load %tapwright -Quorvex -fm-path=%t.other %t.bc -S -o - \
// RUN:   | FileCheck --check-prefix=UNLISTED %s

int compute(int x) { return x + 1; }
void pthread_worker(void) {}
int my__cx_util(int x) { return x; }
int x_GLOBAL_y(int x) { return x; }
int a__clangb(int x) { return x; }
int clang_util(int x) { return x; }

int main(void) {
  return compute(1);
}

__attribute__((naked)) long ident(long x) {
  __asm__("movq %rdi, %rax\n\tret");
}

// Without -fm-path every function has file id 1.
// CHECK-LABEL: define {{.*}} @compute(
// CHECK-NEXT:  entry:
// CHECK-NEXT:    call void @__qv_func_entry(i32 16401, i32 0)
// CHECK:         call void @__qv_func_exit(i32 16401, i32 0)
// CHECK-LABEL: define {{.*}} @pthread_worker(
// CHECK-NEXT:  entry:
// CHECK-NEXT:    ret void
// CHECK-LABEL: define {{.*}} @my__cx_util(
// CHECK-NOT:     @__qv_
// CHECK:         ret i32
// CHECK-LABEL: define {{.*}} @x_GLOBAL_y(
// CHECK-NOT:     @__qv_
// CHECK:         ret i32
// CHECK-LABEL: define {{.*}} @a__clangb(
// CHECK-NOT:     @__qv_
// CHECK:         ret i32
// CHECK-LABEL: define {{.*}} @clang_util(
// CHECK-NEXT:  entry:
// CHECK-NEXT:    call void @__qv_func_entry(i32 16406, i32 0)
// CHECK-LABEL: define {{.*}} @main(
// CHECK-NEXT:  entry:
// CHECK-NEXT:    call void @__qv_func_entry(i32 16408, i32 1)
// CHECK:         call void @__qv_call(i32 16409)
// CHECK:         call void @__qv_finalize(i32 16409)
// CHECK-NEXT:    ret i32

// A naked function holds nothing but its assembly, which reads the
// arguments from their registers: left alone.
// CHECK-LABEL: define {{.*}} @ident(
// CHECK-NEXT:  entry:
// CHECK-NEXT:    call void asm

// The declarations, in this order, without attributes.
// CHECK:       declare void @__qv_init(i32, i32, i32){{$}}
// CHECK:       declare void @__qv_finalize(i32){{$}}
// CHECK:       declare void @__qv_decl(i32, i64, i8*){{$}}
// CHECK:       declare void @__qv_alloca(i32, i64, i8*){{$}}
// CHECK:       declare void @__qv_read(i32, i64, i8*){{$}}
// CHECK:       declare void @__qv_write(i32, i64, i8*){{$}}
// CHECK:       declare void @__qv_call(i32){{$}}
// CHECK:       declare void @__qv_func_entry(i32, i32){{$}}
// CHECK:       declare void @__qv_func_exit(i32, i32){{$}}
// CHECK:       declare void @__qv_loop_entry(i32, i32){{$}}
// CHECK:       declare void @__qv_loop_exit(i32, i32){{$}}

// File id 4: (4 << 14) + line.
// MAPPED-LABEL: define {{.*}} @compute(
// MAPPED-NEXT:  entry:
// MAPPED-NEXT:    call void @__qv_func_entry(i32 65553, i32 0)

// UNLISTED-NOT:   call void @__qv_
// UNLISTED:       declare void @__qv_init(i32, i32, i32)
// UNLISTED:       declare void @__qv_loop_exit(i32, i32)
