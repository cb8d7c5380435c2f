int may_throw(int v) { if (v < 0) throw v; return v; }
int main() {
  int r = 0;
  try {
    r = may_throw(2);
    r += may_throw(-1);
  } catch (int e) {
    r += e;
  }
  return r != 1;
}

// An invoke ends its block: its CallAfter call opens the normal destination,
// so it runs only when the call returns normally.
//
// RUN: %clangxx %cflags -S %s -o %t.ll
// RUN: printf '_Z9may_throwi 1:5,1:6 1:6|RAW|1:5|r\n' > %t.pairs
// RUN: %opt -load %unitwatch -CUInstantiation -input=%t.pairs %t.ll -S -o %t.inst.ll
// RUN: FileCheck %s < %t.inst.ll
// RUN: %clangxx %t.inst.ll %qvbuild/lib/libUnitwatchCallbacks.a -o %t.exe
// RUN: %t.exe
// RUN: FileCheck %s --check-prefix=LOG < %t.exe_unitwatch.txt

// CHECK-LABEL: define {{.*}} @main(
// CHECK:      call void @__CUInstantiationCallBefore(i32 0)
// CHECK-NEXT: %call = invoke noundef i32 @_Z9may_throwi(i32 noundef 2)
// CHECK-NEXT: to label %invoke.cont unwind label %lpad
// CHECK:      invoke.cont:
// CHECK-NEXT: call void @__CUInstantiationCallAfter(i32 0, i32 0)
// CHECK-NEXT: ptrtoint i32* %r to i64
// CHECK-NEXT: call void @__CUInstantiationWrite(i32 16389, i32 0,
// CHECK-NEXT: store i32 %call, i32* %r
// CHECK-NEXT: call void @__CUInstantiationCallBefore(i32 0)
// CHECK-NEXT: %call2 = invoke noundef i32 @_Z9may_throwi(i32 noundef -1)
// CHECK-NEXT: to label %invoke.cont1 unwind label %lpad
// CHECK:      invoke.cont1:
// CHECK-NEXT: call void @__CUInstantiationCallAfter(i32 0, i32 1)
// CHECK-NEXT: ptrtoint i32* %r to i64
// CHECK-NEXT: call void @__CUInstantiationRead(i32 16390, i32 0,
// CHECK-NEXT: load i32, i32* %r
// CHECK-LABEL: lpad:
// CHECK-NOT:  __CUInstantiationCallAfter
// CHECK-LABEL: }

// The second call throws: no CallAfter for it.
// LOG:      Initialize pairs="0 0 "
// LOG-NEXT: CallBefore pair=0
// LOG-NEXT: CallAfter pair=0 last=0
// LOG-NEXT: Write lid=1:5 pair=0 addr={{.*}} func=main var=r
// LOG-NEXT: CallBefore pair=0
// LOG-NEXT: Finalize
// LOG-EMPTY:
