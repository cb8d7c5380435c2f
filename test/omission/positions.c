// Which access calls remain after -Quorvex -trimwell, and where the pass
// puts block announcements, block flags and the table reader.
// RUN: %clang %cflags -c %s -o %t.bc
// RUN: %opt -load %tapwright -load %trimwell -Quorvex -trimwell %t.bc -S -o %t.ll 2>/dev/null
// RUN: FileCheck %s < %t.ll
// RUN: %python %S/Inputs/bbtable.py %t.ll | FileCheck --check-prefix=TABLE --match-full-lines %s

#include <stdlib.h>
int g;
void use(int *p);

// a's address goes straight to a call and b is accessed through element
// addresses: their calls stay. c reaches the call only through casts, so it
// stays a local value and loses its calls.
int escapes(void) {
  int a = 1;
  use(&a);
  int b[2];
  b[0] = 2;
  int c = 3;
  use((int *)(char *)&c);
  return a + b[0] + c;
}
// CHECK-LABEL: define {{.*}} @escapes(
// CHECK:       %a = alloca i32
// CHECK-NEXT:  ptrtoint i32* %a to i64
// CHECK-NEXT:  call void @__qv_alloca(
// CHECK:       %b = alloca [2 x i32]
// CHECK-NEXT:  ptrtoint
// CHECK-NEXT:  call void @__qv_alloca(
// The last alloca is followed by a debug declaration, so its call is not
// the second instruction after it and is not erased although c is local.
// CHECK:       %c = alloca i32
// CHECK-NEXT:  call void @llvm.dbg.declare(
// CHECK-NEXT:  ptrtoint i32* %c to i64
// CHECK-NEXT:  call void @__qv_alloca(
// CHECK-NEXT:  %{{[0-9]+}} = ptrtoint i32* %a to i64
// CHECK-NEXT:  call void @__qv_write(
// CHECK-NEXT:  store i32 1, i32* %a
// CHECK:       call void @__qv_write(
// CHECK-NEXT:  store i32 2, i32* %arrayidx,
// The cast of an erased call stays.
// CHECK-NEXT:  call void @llvm.dbg.declare(
// CHECK-NEXT:  ptrtoint i32* %c to i64
// CHECK-NEXT:  store i32 3, i32* %c
// CHECK:       call void @__qv_read(
// CHECK-NEXT:  load i32, i32* %a
// CHECK:       call void @__qv_read(
// CHECK-NEXT:  load i32, i32* %arrayidx1
// CHECK:       ptrtoint i32* %c to i64
// CHECK-NEXT:  load i32, i32* %c
// A returning block announces before its exit marker.
// CHECK:       call void @__qv_report_bb(i32 {{[0-9]+}})
// CHECK-NEXT:  call void @__qv_func_exit(
// CHECK-NEXT:  ret i32

// A write in one branch read after the join: a block-pair entry. The flag
// stands behind the entry marker, is set at the end of the writing block
// and read by the announcement of the reading block.
void branches(int n) {
  int y;
  if (n)
    y = 1;
  g = y;
}
// CHECK-LABEL: define {{.*}} @branches(
// CHECK-NEXT:  entry:
// CHECK-NEXT:  call void @__qv_func_entry(
// CHECK-NEXT:  %__qv_bb = alloca i32
// CHECK-NEXT:  store i32 0, i32* %__qv_bb
// The allocation calls of the locals n and y are erased; their casts stay.
// CHECK-NEXT:  %n.addr = alloca i32
// CHECK-NEXT:  ptrtoint i32* %n.addr to i64
// CHECK-NEXT:  %y = alloca i32
// CHECK-NEXT:  ptrtoint i32* %y to i64
// CHECK-NEXT:  ptrtoint i32* %n.addr to i64
// CHECK-NEXT:  store i32 %n, i32* %n.addr
// CHECK:       if.then:
// CHECK:       store i32 1, i32* %y
// CHECK-NEXT:  call void @__qv_report_bb(i32 {{[0-9]+}})
// CHECK-NEXT:  store i32 1, i32* %__qv_bb
// CHECK-NEXT:  br label %if.end
// CHECK:       if.end:
// CHECK:       store i32 %{{[0-9]+}}, i32* @g
// CHECK-NEXT:  [[RAN:%[0-9]+]] = load i32, i32* %__qv_bb
// CHECK-NEXT:  call void @__qv_report_bb_pair(i32 [[RAN]], i32 {{[0-9]+}})
// CHECK-NEXT:  call void @__qv_func_exit(
// CHECK-NEXT:  ret void

// A block that ends the program through exit announces before the end
// marker of that call, and the table is read there too, although this is
// not main.
void leave(int n) {
  int z = n;
  if (z > 2)
    exit(z);
  g = z;
}
// CHECK-LABEL: define {{.*}} @leave(
// CHECK:       if.then:
// CHECK-NEXT:  ptrtoint i32* %z to i64
// CHECK-NEXT:  load i32, i32* %z
// CHECK-NEXT:  call void @__qv_report_bb(i32 {{[0-9]+}})
// CHECK-NEXT:  call void @__qv_add_bb_deps(i8* getelementptr inbounds ([{{[0-9]+}} x i8], [{{[0-9]+}} x i8]* @.qv_bb_deps, i32 0, i32 0))
// CHECK-NEXT:  call void @__qv_finalize(
// CHECK-NEXT:  call void @exit(
// CHECK-NEXT:  unreachable

// main: its exit and its return each read the table before __qv_finalize.
int main(int argc, char **argv) {
  if (argc > 3)
    exit(1);
  leave(argc);
  return 0;
}
// CHECK-LABEL: define {{.*}} @main(
// CHECK:       if.then:
// CHECK-NEXT:  call void @__qv_add_bb_deps(i8* getelementptr inbounds ({{.*}}* @.qv_bb_deps.[[N1:[0-9]+]], i32 0, i32 0))
// CHECK-NEXT:  call void @__qv_finalize(
// CHECK-NEXT:  call void @exit(
// CHECK:       if.end:
// CHECK:       call void @leave(
// CHECK-NEXT:  call void @__qv_report_bb(i32 {{[0-9]+}})
// CHECK-NEXT:  call void @__qv_add_bb_deps(i8* getelementptr inbounds ({{.*}}* @.qv_bb_deps.{{[0-9]+}}, i32 0, i32 0))
// CHECK-NEXT:  call void @__qv_finalize(
// CHECK-NEXT:  ret i32 0
// Every entry, by its announcement; three readers of one text.
// TABLE:      pair branches if.then -> if.end: 1:64 RAW 1:63|y
// TABLE-NEXT: pair self_loop while.body -> while.body: 1:151 WAW 1:151|s
// TABLE-NEXT: pair self_loop while.cond -> while.cond: 1:150 RAW 1:150|n
// TABLE-NEXT: single branches entry: 1:60 INIT *|n,1:62 RAW 1:60|n
// TABLE-NEXT: single branches if.then: 1:63 INIT *|y
// TABLE-NEXT: single escapes entry: 1:20 INIT *|c,1:22 RAW 1:20|c
// TABLE-NEXT: single leave entry: 1:93 INIT *|n,1:94 INIT *|z,1:94 RAW 1:93|n,1:95 RAW 1:94|z
// TABLE-NEXT: single leave if.end: 1:97 RAW 1:94|z
// TABLE-NEXT: single leave if.then: 1:96 RAW 1:94|z
// TABLE-NEXT: single main entry: 1:110 INIT *|argc,1:110 INIT *|argv,1:110 INIT *|retval,1:111 RAW 1:110|argc
// TABLE-NEXT: single main if.end: 1:113 RAW 1:110|argc
// TABLE-NEXT: single self_loop entry: 1:148 INIT *|n
// TABLE-NEXT: single self_loop while.body: 1:151 INIT *|s,1:151 RAW 1:150|n
// TABLE-NEXT: single self_loop while.cond: 1:150 RAW 1:148|n,1:150 WAR 1:150|n
// TABLE-NEXT: single stored entry: 1:170 INIT *|q,1:172 RAW 1:170|q
// TABLE-NEXT: table: 3 copies, ok

// A store that writes a local again in a loop depends on itself: a pair
// entry whose two blocks are one. The flag is set after the announcement,
// so the dependence is announced from the block's second run on.
void self_loop(int n) {
  int s;
  while (n--)
    s = n;
}
// CHECK-LABEL: define {{.*}} @self_loop(
// CHECK:       while.body:
// CHECK:       store i32 %{{[0-9]+}}, i32* %s
// CHECK-NEXT:  call void @__qv_report_bb(i32 {{[0-9]+}})
// CHECK-NEXT:  [[SELF:%[0-9]+]] = load i32, i32* [[FLAG:%__qv_bb[0-9]*]]
// CHECK-NEXT:  call void @__qv_report_bb_pair(i32 [[SELF]], i32 {{[0-9]+}})
// CHECK-NEXT:  store i32 1, i32* [[FLAG]]
// CHECK-NEXT:  br label %while.cond

// A local whose address is stored as a value escapes: its calls stay. One
// whose address reaches a call through a function pointer stays local.
int *saved;
void (*hook)(int *);
void stored(void) {
  int w = 1;
  saved = &w;
  g = w;
  int q = 2;
  hook(&q);
  g = q;
}
// CHECK-LABEL: define {{.*}} @stored(
// CHECK:       call void @__qv_write(
// CHECK-NEXT:  store i32 1, i32* %w
// CHECK:       ptrtoint i32* %q to i64
// CHECK-NEXT:  store i32 2, i32* %q
// CHECK:       ptrtoint i32* %q to i64
// CHECK-NEXT:  load i32, i32* %q
// CHECK:       declare void @__qv_add_bb_deps(i8*)
