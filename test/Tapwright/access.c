// Access, allocation and entry shapes, and one name string per distinct name.
// RUN: %clang %cflags -c %s -o %t.bc
// RUN: %opt -load %tapwright -Quorvex %t.bc -S -o %t.ll
// RUN: FileCheck %s < %t.ll
// RUN: FileCheck --check-prefix=STR %s < %t.ll
// RUN: %opt -verify -disable-output %t.ll

int g;

int twice(int x) {
  int y = x * 2;
  return y;
}

void setg(void) {
  g = 1;
}

int count(int *p) {
  int i = *p;
  return i;
}

int main(void) {
  int i = 3;
  return twice(i) + count(&i);
}

// Entry block [alloca x.addr, alloca y, store x]: entry marker, then each
// alloca with its cast and call directly behind it, then the argument store
// (no source position, so the declaration line 10) with its pair.
// CHECK-LABEL: define {{.*}} @twice(
// CHECK-NEXT:  entry:
// CHECK-NEXT:    call void @__qv_func_entry(i32 16394, i32 0)
// CHECK-NEXT:    %x.addr = alloca i32
// CHECK-NEXT:    [[A:%[0-9]+]] = ptrtoint i32* %x.addr to i64
// CHECK-NEXT:    call void @__qv_alloca(i32 16394, i64 [[A]], i8* getelementptr inbounds ([2 x i8], [2 x i8]* [[X:@.str[.0-9]*]], i32 0, i32 0))
// CHECK-NEXT:    %y = alloca i32
// CHECK-NEXT:    [[B:%[0-9]+]] = ptrtoint i32* %y to i64
// CHECK-NEXT:    call void @__qv_alloca(i32 16394, i64 [[B]], i8* getelementptr inbounds ([2 x i8], [2 x i8]* [[Y:@.str[.0-9]*]], i32 0, i32 0))
// CHECK-NEXT:    [[C:%[0-9]+]] = ptrtoint i32* %x.addr to i64
// CHECK-NEXT:    call void @__qv_write(i32 16394, i64 [[C]], i8* getelementptr inbounds ([2 x i8], [2 x i8]* [[X]], i32 0, i32 0))
// CHECK-NEXT:    store i32 %x, i32* %x.addr
// The debug declarations get nothing; the load of x on line 11 gets its pair.
// CHECK-NEXT:    call void @llvm.dbg.declare
// CHECK-NEXT:    call void @llvm.dbg.declare
// CHECK-NEXT:    [[D:%[0-9]+]] = ptrtoint i32* %x.addr to i64
// CHECK-NEXT:    call void @__qv_read(i32 16395, i64 [[D]], i8* getelementptr inbounds ([2 x i8], [2 x i8]* [[X]], i32 0, i32 0))
// CHECK-NEXT:    %{{[0-9]+}} = load i32, i32* %x.addr, align 4, !dbg
// CHECK-NEXT:    %mul = mul
// CHECK-NEXT:    [[E:%[0-9]+]] = ptrtoint i32* %y to i64
// CHECK-NEXT:    call void @__qv_write(i32 16395, i64 [[E]], {{.*}}[[Y]]
// CHECK-NEXT:    store i32 %mul, i32* %y
// CHECK-NEXT:    [[F:%[0-9]+]] = ptrtoint i32* %y to i64
// CHECK-NEXT:    call void @__qv_read(i32 16396, i64 [[F]], {{.*}}[[Y]]
// CHECK-NEXT:    load i32, i32* %y
// The exit marker carries the return's position and stands right before it.
// CHECK-NEXT:    call void @__qv_func_exit(i32 16396, i32 0), !dbg [[RET:![0-9]+]]
// CHECK-NEXT:    ret i32 %{{[0-9]+}}, !dbg [[RET]]

// No allocas: the entry marker takes the line of the first located
// instruction (the store on line 16), and a global's address is cast too.
// CHECK-LABEL: define {{.*}} @setg(
// CHECK-NEXT:  entry:
// CHECK-NEXT:    call void @__qv_func_entry(i32 16400, i32 0)
// CHECK-NEXT:    [[G:%[0-9]+]] = ptrtoint i32* @g to i64
// CHECK-NEXT:    call void @__qv_write(i32 16400, i64 [[G]], {{.*}}[[GS:@.str[.0-9]*]],
// CHECK-NEXT:    store i32 1, i32* @g

// A load through a loaded pointer is named *p; the second function's i uses
// the same string as main's i.
// CHECK-LABEL: define {{.*}} @count(
// CHECK:         call void @__qv_alloca(i32 16403, i64 %{{[0-9]+}}, {{.*}}[[P:@.str[.0-9]*]],
// CHECK-NEXT:    %i = alloca
// CHECK-NEXT:    ptrtoint
// CHECK-NEXT:    call void @__qv_alloca(i32 16403, i64 %{{[0-9]+}}, {{.*}}[[I:@.str[.0-9]*]],
// CHECK:         call void @__qv_read(i32 16404, i64 %{{[0-9]+}}, {{.*}}[[P]],
// CHECK-NEXT:    load i32*, i32** %p.addr
// CHECK-NEXT:    ptrtoint
// CHECK-NEXT:    call void @__qv_read(i32 16404, i64 %{{[0-9]+}}, {{.*}}[[STARP:@.str[.0-9]*]],
// CHECK-NEXT:    load i32, i32* %

// CHECK-LABEL: define {{.*}} @main(
// CHECK-NEXT:  entry:
// CHECK-NEXT:    call void @__qv_func_entry(i32 16408, i32 1)
// CHECK:         %i = alloca
// CHECK-NEXT:    ptrtoint
// CHECK-NEXT:    call void @__qv_alloca(i32 16408, i64 %{{[0-9]+}}, {{.*}}[[I]],
// CHECK-NOT:     call void @__qv_func_exit
// CHECK:         call void @__qv_finalize(i32 16410)
// CHECK-NEXT:    ret i32
// CHECK-NEXT:  }

// Exactly one string per distinct name text, shared by every function.
// STR-DAG: [[X:@.str[.0-9]*]] = private unnamed_addr constant [2 x i8] c"x\00"
// STR-DAG: [[Y:@.str[.0-9]*]] = private unnamed_addr constant [2 x i8] c"y\00"
// STR-DAG: [[G:@.str[.0-9]*]] = private unnamed_addr constant [2 x i8] c"g\00"
// STR-DAG: [[I:@.str[.0-9]*]] = private unnamed_addr constant [2 x i8] c"i\00"
// STR-DAG: [[P:@.str[.0-9]*]] = private unnamed_addr constant [2 x i8] c"p\00"
// STR-DAG: [[SP:@.str[.0-9]*]] = private unnamed_addr constant [3 x i8] c"*p\00"
// STR-NOT: c"i\00"
