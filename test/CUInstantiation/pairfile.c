int x, y, z;
int f(int v) { return v; }
int main(void) {
  x = 1;
  y = x;
  z = y + x;
  x = f(z) + f(z);
  y = f(x);
  return z != 2;
}

// How the pair file fills the call, read and write tables, seen through the
// callbacks that the tables give to main's accesses and calls. z is renamed
// "1:6" so that the three-field dependence of pair 8, whose variable name is
// its source position text, has a variable to match.
//
// RUN: %clang %cflags -S %s -o - | sed -e 's/@z\b/@"1:6"/g' > %t.ll
// RUN: printf '\n' > %t.pairs
// RUN: printf 'f\n' >> %t.pairs
// RUN: printf 'f 1:7,1:7 1:5|RAW|1:4|x\n' >> %t.pairs
// RUN: printf 'f 1:7,1:7 1:5|RAW|1:4|x\n' >> %t.pairs
// RUN: printf 'f 1:8 1:6|INIT|1:4|y,1:6|raw|1:5|y\n' >> %t.pairs
// RUN: printf 'f 1:8x 1:4|WAW|1:4|x\n' >> %t.pairs
// RUN: printf ' \tf  1:12:7\t\t1:7|WAR|1:6|x,1:7|WAR|1:6|x 1:8|RAW|1:7|x\n' >> %t.pairs
// RUN: printf 'f 1:7 1:6|RAW|1:5|y,1:6|RAW|1:5|x\n' >> %t.pairs
// RUN: printf 'f 1:9 1:9|RAW|1:6' >> %t.pairs
// RUN: %opt -load %unitwatch -CUInstantiation -input=%t.pairs %t.ll -S -o %t.inst.ll 2>&1 \
// RUN:   | count 0
// RUN: FileCheck %s < %t.inst.ll
// RUN: %clang %t.inst.ll %qvbuild/lib/libUnitwatchCallbacks.a -lstdc++ -o %t.exe
// RUN: %t.exe
// RUN: FileCheck %s --check-prefix=LOG < %t.exe_unitwatch.txt

// Call positions in LID order, each entry once, pairs 0 and 1 without any.
// CHECK: @.str = private unnamed_addr constant [19 x i8] c"2 2 3 3 7 4 5 8 6 \00"

// CHECK-LABEL: define {{.*}} @main(
// CHECK-NEXT: entry:
// CHECK-NEXT: call void @__CUInstantiationInitialize(i8* getelementptr inbounds ([19 x i8], [19 x i8]* @.str, i32 0, i32 0))
// CHECK-NEXT: %retval = alloca i32

// Line 4, store x: pairs 2 and 3 as RAW sources, pair 5 once for a WAW whose
// sink and source coincide.
// CHECK: %[[A:[0-9]+]] = ptrtoint i32* @x to i64
// CHECK-NEXT: call void @__CUInstantiationWrite(i32 16388, i32 2, i64 %[[A]],
// CHECK-NEXT: %[[A:[0-9]+]] = ptrtoint i32* @x to i64
// CHECK-NEXT: call void @__CUInstantiationWrite(i32 16388, i32 3, i64 %[[A]],
// CHECK-NEXT: %[[A:[0-9]+]] = ptrtoint i32* @x to i64
// CHECK-NEXT: call void @__CUInstantiationWrite(i32 16388, i32 5, i64 %[[A]],
// CHECK-NEXT: store i32 1, i32* @x

// Line 5, load x: the RAW sinks of the two identical lines. Store y: the
// source of pair 7's RAW on y only, as the lower-case "raw" of pair 4 adds
// nothing.
// CHECK-NEXT: %[[A:[0-9]+]] = ptrtoint i32* @x to i64
// CHECK-NEXT: call void @__CUInstantiationRead(i32 16389, i32 2, i64 %[[A]],
// CHECK-NEXT: %[[A:[0-9]+]] = ptrtoint i32* @x to i64
// CHECK-NEXT: call void @__CUInstantiationRead(i32 16389, i32 3, i64 %[[A]],
// CHECK-NEXT: load i32, i32* @x
// CHECK-NEXT: %[[A:[0-9]+]] = ptrtoint i32* @y to i64
// CHECK-NEXT: call void @__CUInstantiationWrite(i32 16389, i32 7, i64 %[[A]],
// CHECK-NEXT: store i32 %{{[0-9]+}}, i32* @y

// Line 6: the set at 1:6 is {(x,6), (x,7), (y,7)}; each load takes the
// entries of its own name in pair-id order. The store of "1:6" is the source
// of pair 8's three-field dependence.
// CHECK-NEXT: %[[A:[0-9]+]] = ptrtoint i32* @y to i64
// CHECK-NEXT: call void @__CUInstantiationRead(i32 16390, i32 7, i64 %[[A]],
// CHECK-NEXT: load i32, i32* @y
// CHECK-NEXT: %[[A:[0-9]+]] = ptrtoint i32* @x to i64
// CHECK-NEXT: call void @__CUInstantiationRead(i32 16390, i32 6, i64 %[[A]],
// CHECK-NEXT: %[[A:[0-9]+]] = ptrtoint i32* @x to i64
// CHECK-NEXT: call void @__CUInstantiationRead(i32 16390, i32 7, i64 %[[A]],
// CHECK-NEXT: load i32, i32* @x
// CHECK-NEXT: add
// CHECK-NEXT: %[[A:[0-9]+]] = ptrtoint i32* @"1:6" to i64
// CHECK-NEXT: call void @__CUInstantiationWrite(i32 16390, i32 8, i64 %[[A]],
// CHECK-NEXT: store i32 %add, i32* @"1:6"

// Line 7: the two calls of f take the two (f, 2) entries; the second is the
// last of pair 2. The store of x is the sink of pair 6's WAR, given twice.
// CHECK-NEXT: load i32, i32* @"1:6"
// CHECK-NEXT: call void @__CUInstantiationCallBefore(i32 2)
// CHECK-NEXT: %call = call i32 @f(
// CHECK-NEXT: call void @__CUInstantiationCallAfter(i32 2, i32 0)
// CHECK-NEXT: load i32, i32* @"1:6"
// CHECK-NEXT: call void @__CUInstantiationCallBefore(i32 2)
// CHECK-NEXT: %call1 = call i32 @f(
// CHECK-NEXT: call void @__CUInstantiationCallAfter(i32 2, i32 1)
// CHECK-NEXT: add
// CHECK-NEXT: %[[A:[0-9]+]] = ptrtoint i32* @x to i64
// CHECK-NEXT: call void @__CUInstantiationWrite(i32 16391, i32 6, i64 %[[A]],
// CHECK-NEXT: store i32 %add2, i32* @x

// Line 8: pair 4's call; the text after pair 6's third field was ignored, so
// the load of x gets nothing.
// CHECK-NEXT: load i32, i32* @x
// CHECK-NEXT: call void @__CUInstantiationCallBefore(i32 4)
// CHECK-NEXT: %call3 = call i32 @f(
// CHECK-NEXT: call void @__CUInstantiationCallAfter(i32 4, i32 1)
// CHECK-NEXT: store i32 %call3, i32* @y

// Line 9: the sink of pair 8, then the end of main.
// CHECK-NEXT: %[[A:[0-9]+]] = ptrtoint i32* @"1:6" to i64
// CHECK-NEXT: call void @__CUInstantiationRead(i32 16393, i32 8, i64 %[[A]],
// CHECK-NEXT: load i32, i32* @"1:6"
// CHECK-NOT: call
// CHECK: call void @__CUInstantiationFinalize()
// CHECK-NEXT: ret i32

// The whole log of a run, with the names and addresses that reached the
// callbacks.
// LOG:      Initialize pairs="2 2 3 3 7 4 5 8 6 "
// LOG-NEXT: Write lid=1:4 pair=2 addr=[[X:0x[0-9a-f]+]] func=main var=x
// LOG-NEXT: Write lid=1:4 pair=3 addr=[[X]] func=main var=x
// LOG-NEXT: Write lid=1:4 pair=5 addr=[[X]] func=main var=x
// LOG-NEXT: Read lid=1:5 pair=2 addr=[[X]] func=main var=x
// LOG-NEXT: Read lid=1:5 pair=3 addr=[[X]] func=main var=x
// LOG-NEXT: Write lid=1:5 pair=7 addr=[[Y:0x[0-9a-f]+]] func=main var=y
// LOG-NEXT: Read lid=1:6 pair=7 addr=[[Y]] func=main var=y
// LOG-NEXT: Read lid=1:6 pair=6 addr=[[X]] func=main var=x
// LOG-NEXT: Read lid=1:6 pair=7 addr=[[X]] func=main var=x
// LOG-NEXT: Write lid=1:6 pair=8 addr=[[Z:0x[0-9a-f]+]] func=main var=1:6
// LOG-NEXT: CallBefore pair=2
// LOG-NEXT: CallAfter pair=2 last=0
// LOG-NEXT: CallBefore pair=2
// LOG-NEXT: CallAfter pair=2 last=1
// LOG-NEXT: Write lid=1:7 pair=6 addr=[[X]] func=main var=x
// LOG-NEXT: CallBefore pair=4
// LOG-NEXT: CallAfter pair=4 last=1
// LOG-NEXT: Read lid=1:9 pair=8 addr=[[Z]] func=main var=1:6
// LOG-NEXT: Finalize
// LOG-EMPTY:
