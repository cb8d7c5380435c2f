int f(int v) { return v; }
int h();
int k(int v) { return v * 2; }
int (*fp)(int) = k;
int main(void) {
  int a = f(1);
  int b = f(2) + f(3);
  int c = k(a) + h(b);
  int d = fp(c);
  int e = f(d);
  return a + b + c + d + e != 46;
}

// Calls are matched by position and callee name; each listed entry is used by
// one call, and the last call of a pair is flagged.
//
// RUN: %clang %cflags -S %s -o %t.ll
// RUN: printf 'f 1:6,1:99\n' > %t.pairs
// RUN: printf 'f 1:7,1:10\n' >> %t.pairs
// RUN: printf 'g 1:8\n' >> %t.pairs
// RUN: printf 'h 1:8\n' >> %t.pairs
// RUN: printf 'k 1:8\n' >> %t.pairs
// RUN: printf 'fp 1:9\n' >> %t.pairs
// RUN: %opt -load %unitwatch -CUInstantiation -input=%t.pairs %t.ll -S -o %t.inst.ll
// RUN: FileCheck %s < %t.inst.ll
// RUN: %clang %t.inst.ll %S/Inputs/h.c %qvbuild/lib/libUnitwatchCallbacks.a -lstdc++ -o %t.exe
// RUN: %t.exe
// RUN: FileCheck %s --check-prefix=LOG < %t.exe_unitwatch.txt

// CHECK: c"0 1 2 3 4 5 1 0 \00"
// CHECK-LABEL: define {{.*}} @main(

// Line 6: pair 0's other position matches no call, so this one is not last.
// CHECK:      call void @__CUInstantiationCallBefore(i32 0)
// CHECK-NEXT: %call = call i32 @f(i32 noundef 1)
// CHECK-NEXT: call void @__CUInstantiationCallAfter(i32 0, i32 0)

// Line 7: one entry at this position, so only the first call of f.
// CHECK:      call void @__CUInstantiationCallBefore(i32 1)
// CHECK-NEXT: %call1 = call i32 @f(i32 noundef 2)
// CHECK-NEXT: call void @__CUInstantiationCallAfter(i32 1, i32 0)
// CHECK-NEXT: %call2 = call i32 @f(i32 noundef 3)
// CHECK-NEXT: add

// Line 8: k and h (called through a cast) take their own entries; g is not
// called.
// CHECK:      call void @__CUInstantiationCallBefore(i32 4)
// CHECK-NEXT: %call3 = call i32 @k(
// CHECK-NEXT: call void @__CUInstantiationCallAfter(i32 4, i32 1)
// CHECK-NEXT: load
// CHECK-NEXT: call void @__CUInstantiationCallBefore(i32 3)
// CHECK-NEXT: %call4 = call i32 (i32, ...) bitcast (i32 (...)* @h to i32 (i32, ...)*)(
// CHECK-NEXT: call void @__CUInstantiationCallAfter(i32 3, i32 1)

// Line 9: the call goes through an unnamed loaded pointer, whose name is
// empty, so "fp" does not match.
// CHECK-NOT:  __CUInstantiationCall
// CHECK:      %call6 = call i32 %{{[0-9]+}}(
// CHECK-NOT:  __CUInstantiationCall

// Line 10: the second position of pair 1, met last.
// CHECK:      call void @__CUInstantiationCallBefore(i32 1)
// CHECK-NEXT: %call7 = call i32 @f(
// CHECK-NEXT: call void @__CUInstantiationCallAfter(i32 1, i32 1)

// LOG:      Initialize pairs="0 1 2 3 4 5 1 0 "
// LOG-NEXT: CallBefore pair=0
// LOG-NEXT: CallAfter pair=0 last=0
// LOG-NEXT: CallBefore pair=1
// LOG-NEXT: CallAfter pair=1 last=0
// LOG-NEXT: CallBefore pair=4
// LOG-NEXT: CallAfter pair=4 last=1
// LOG-NEXT: CallBefore pair=3
// LOG-NEXT: CallAfter pair=3 last=1
// LOG-NEXT: CallBefore pair=1
// LOG-NEXT: CallAfter pair=1 last=1
// LOG-NEXT: Finalize
// LOG-EMPTY:
