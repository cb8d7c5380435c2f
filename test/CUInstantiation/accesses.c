struct S { int f; };
void touch(int *p, struct S *s) {
  int a[4];
  for (int i = 0; i < 4; i++)
    a[i] = i;
  *p = a[1] + a[3];
  s->f = *p;
  *p = 0;
}
int main(void) {
  int x = 1;
  struct S s;
  touch(&x, &s);
  return s.f != 4;
}

// Loads and stores are matched by position and by the root variable of their
// address; each callback gets the address actually accessed.
//
// RUN: %clang %cflags -S %s -o %t.ll
// RUN: printf 'touch 1:13 1:6|RAW|1:5|a\n' > %t.pairs
// RUN: printf 'x 1:99 1:8|WAW|1:6|p.addr\n' >> %t.pairs
// RUN: printf 'x 1:99 1:7|RAW|1:6|b\n' >> %t.pairs
// RUN: printf 'x 1:99 1:7|RAW|1:6|p.addr\n' >> %t.pairs
// RUN: %opt -load %unitwatch -CUInstantiation -input=%t.pairs %t.ll -S -o %t.inst.ll
// RUN: FileCheck %s < %t.inst.ll
// RUN: %clang %t.inst.ll %qvbuild/lib/libUnitwatchCallbacks.a -lstdc++ -o %t.exe
// RUN: %t.exe
// RUN: FileCheck %s --check-prefix=LOG < %t.exe_unitwatch.txt

// A function without a name passes "NULL" as its function name.
// RUN: sed -e 's/@touch\b/@0/g' %t.ll > %t.unnamed.ll
// RUN: %opt -load %unitwatch -CUInstantiation -input=%t.pairs %t.unnamed.ll -o %t.unnamed.bc
// RUN: %clang %t.unnamed.bc %qvbuild/lib/libUnitwatchCallbacks.a -lstdc++ -o %t.unnamed.exe
// RUN: %t.unnamed.exe
// RUN: FileCheck %s --check-prefix=NONAME < %t.unnamed.exe_unitwatch.txt
// NONAME: Write lid=1:5 pair=0 addr={{.*}} func=NULL var=a

// Every call has strings of its own, equal texts included.
// CHECK:      @.str = private unnamed_addr constant [6 x i8] c"touch\00"
// CHECK-NEXT: @.str.1 = private unnamed_addr constant [2 x i8] c"a\00"
// CHECK-NEXT: @.str.2 = private unnamed_addr constant [6 x i8] c"touch\00"
// CHECK-NEXT: @.str.3 = private unnamed_addr constant [2 x i8] c"a\00"

// CHECK-LABEL: define {{.*}} @touch(
// Line 5: the element store of a.
// CHECK:      %[[A:[0-9]+]] = ptrtoint i32* %arrayidx to i64
// CHECK-NEXT: call void @__CUInstantiationWrite(i32 16389, i32 0, i64 %[[A]],
// CHECK-NEXT: store i32 %{{[0-9]+}}, i32* %arrayidx,
// Line 6: both element loads; the store through p is watched by pairs 1 and
// 3 but not by pair 2, which names another variable.
// CHECK:      call void @__CUInstantiationRead(i32 16390, i32 0,
// CHECK-NEXT: load i32, i32* %arrayidx1
// CHECK-NEXT: %arrayidx2 = getelementptr
// CHECK-NEXT: %[[A:[0-9]+]] = ptrtoint i32* %arrayidx2 to i64
// CHECK-NEXT: call void @__CUInstantiationRead(i32 16390, i32 0, i64 %[[A]],
// CHECK-NEXT: load i32, i32* %arrayidx2
// CHECK-NEXT: add
// CHECK-NEXT: %[[P:[0-9]+]] = load i32*, i32** %p.addr
// CHECK-NEXT: %[[A:[0-9]+]] = ptrtoint i32* %[[P]] to i64
// CHECK-NEXT: call void @__CUInstantiationWrite(i32 16390, i32 1, i64 %[[A]],
// CHECK-NEXT: %[[A:[0-9]+]] = ptrtoint i32* %[[P]] to i64
// CHECK-NEXT: call void @__CUInstantiationWrite(i32 16390, i32 3, i64 %[[A]],
// CHECK-NEXT: store i32 %add, i32* %[[P]]
// Line 7: the load of p and the load through it both name p.addr; the load
// of s and the store of s->f are not listed.
// CHECK-NEXT: %[[A:[0-9]+]] = ptrtoint i32** %p.addr to i64
// CHECK-NEXT: call void @__CUInstantiationRead(i32 16391, i32 3, i64 %[[A]],
// CHECK-NEXT: %[[P:[0-9]+]] = load i32*, i32** %p.addr
// CHECK-NEXT: %[[A:[0-9]+]] = ptrtoint i32* %[[P]] to i64
// CHECK-NEXT: call void @__CUInstantiationRead(i32 16391, i32 3, i64 %[[A]],
// CHECK-NEXT: load i32, i32* %[[P]]
// CHECK-NEXT: load %struct.S*, %struct.S** %s.addr
// CHECK-NEXT: %f = getelementptr
// CHECK-NEXT: store i32 %{{[0-9]+}}, i32* %f
// Line 8: the second store of the WAW of pair 1.
// CHECK-NEXT: %[[P:[0-9]+]] = load i32*, i32** %p.addr
// CHECK-NEXT: %[[A:[0-9]+]] = ptrtoint i32* %[[P]] to i64
// CHECK-NEXT: call void @__CUInstantiationWrite(i32 16392, i32 1, i64 %[[A]],
// CHECK-NEXT: store i32 0, i32* %[[P]]
// CHECK-NEXT: ret void

// main: the store of x is at an unlisted position.
// CHECK-LABEL: define {{.*}} @main(
// CHECK-NOT:  __CUInstantiationWrite
// CHECK:      call void @__CUInstantiationCallBefore(i32 0)
// CHECK-NEXT: call void @touch(
// CHECK-NEXT: call void @__CUInstantiationCallAfter(i32 0, i32 1)

// LOG:      Initialize pairs="0 1 2 3 "
// LOG-NEXT: CallBefore pair=0
// LOG-NEXT: Write lid=1:5 pair=0 addr=0x[[#%x,A:]] func=touch var=a
// LOG-NEXT: Write lid=1:5 pair=0 addr=0x[[#%x,A+4]] func=touch var=a
// LOG-NEXT: Write lid=1:5 pair=0 addr=0x[[#%x,A+8]] func=touch var=a
// LOG-NEXT: Write lid=1:5 pair=0 addr=0x[[#%x,A+12]] func=touch var=a
// LOG-NEXT: Read lid=1:6 pair=0 addr=0x[[#%x,A+4]] func=touch var=a
// LOG-NEXT: Read lid=1:6 pair=0 addr=0x[[#%x,A+12]] func=touch var=a
// LOG-NEXT: Write lid=1:6 pair=1 addr=[[X:0x[0-9a-f]+]] func=touch var=p.addr
// LOG-NEXT: Write lid=1:6 pair=3 addr=[[X]] func=touch var=p.addr
// LOG-NEXT: Read lid=1:7 pair=3 addr=[[PSLOT:0x[0-9a-f]+]] func=touch var=p.addr
// LOG-NEXT: Read lid=1:7 pair=3 addr=[[X]] func=touch var=p.addr
// LOG-NEXT: Write lid=1:8 pair=1 addr=[[X]] func=touch var=p.addr
// LOG-NEXT: CallAfter pair=0 last=1
// LOG-NEXT: Finalize
// LOG-EMPTY:
