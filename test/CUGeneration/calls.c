// Call nodes: recursive callees marked from any caller, calls through a
// pointer or a cast, intrinsic calls left out of the output while their ids
// stay listed, and successors repeated for a terminator that names one block
// twice.
// RUN: rm -rf %t.dir && mkdir -p %t.dir && cd %t.dir
// RUN: %clang %cflags -c %s -o calls.bc
// RUN: %opt -load %unitforge -CUGeneration -disable-output calls.bc
// RUN: FileCheck %s < Data.xml
// RUN: %python %S/Inputs/check_nodes.py Data.xml

int fact(int n) { if (n <= 1) return 1; return n * fact(n - 1); }
int twice(int x) { return x * 2; }
int noproto();
int apply(int (*op)(int), int v) { return op(v); }
struct P { int a, b; };

int caller(int k) {
  struct P p = {1, 2};
  int r = fact(k) + twice(k);
  r += noproto(k);
  switch (k) { case 1: case 2: default: r++; }
  return r + apply(twice, p.a);
}

// fact calls itself: its own call of fact and the call from caller are both
// marked; apply calls through the loaded pointer, which has no name.
// CHECK-LABEL: name="fact"
// CHECK: <nodeCalled atLine="1:11">[[FACTSELF:1:[0-9]+]]</nodeCalled>
// CHECK-NEXT: <recursiveFunctionCall>fact 1:11,</recursiveFunctionCall>
// CHECK: <Node id="[[FACTSELF]]" type="3" name="fact" startsAtLine = "262143:16383" endsAtLine = "262143:16383">
// CHECK-NEXT: <childrenNodes></childrenNodes>
// CHECK-NEXT: <funcArguments>
// CHECK-NEXT: <arg type="i32">n</arg>
// CHECK-NEXT: </funcArguments>
// CHECK-NEXT: </Node>
// CHECK-LABEL: name="twice"
// CHECK-LABEL: name="apply"
// CHECK: <nodeCalled atLine="1:14">[[OP:1:[0-9]+]]</nodeCalled>
// CHECK-NEXT: <recursiveFunctionCall></recursiveFunctionCall>
// CHECK: <Node id="[[OP]]" type="3" name="" startsAtLine = "262143:16383" endsAtLine = "262143:16383">
// CHECK-NEXT: <childrenNodes></childrenNodes>
// CHECK-NEXT: <funcArguments>
// CHECK-NEXT: </funcArguments>

// The memcpy that initialises p is a call node that is not written, yet its
// id leads the entry unit's children and calls.
// CHECK-LABEL: name="caller"
// CHECK-NEXT: <childrenNodes>1:12,1:13,1:18,1:19,1:21</childrenNodes>
// CHECK: <Node id="1:12" type="0"
// CHECK-NEXT: <childrenNodes>1:14,1:15,1:16</childrenNodes>
// CHECK: <callsNode>
// CHECK-NEXT: <nodeCalled atLine="1:18">1:14</nodeCalled>
// CHECK-NEXT: <recursiveFunctionCall></recursiveFunctionCall>
// CHECK-NEXT: <nodeCalled atLine="1:19">1:15</nodeCalled>
// CHECK-NEXT: <recursiveFunctionCall>fact 1:19,</recursiveFunctionCall>
// CHECK-NEXT: <nodeCalled atLine="1:19">1:16</nodeCalled>
// CHECK-NEXT: <recursiveFunctionCall></recursiveFunctionCall>
// CHECK-NEXT: </callsNode>
// CHECK-NEXT: </Node>
// CHECK-NOT: llvm.memcpy
// CHECK: <Node id="1:15" type="3" name="fact"
// CHECK: <Node id="1:16" type="3" name="twice"
// The switch names sw.bb for both case 1 and case 2.
// CHECK: <Node id="1:13" type="0"
// CHECK: <successors>
// CHECK-NEXT: <CU>1:18</CU>
// CHECK-NEXT: <CU>1:21</CU>
// CHECK-NEXT: <CU>1:21</CU>
// CHECK-NEXT: </successors>
// A call through a cast is named after the function cast, without arguments.
// CHECK: <Node id="1:17" type="3" name="noproto" startsAtLine = "262143:16383" endsAtLine = "262143:16383">
// CHECK-NEXT: <childrenNodes></childrenNodes>
// CHECK-NEXT: <funcArguments>
// CHECK-NEXT: </funcArguments>
// CHECK: <Node id="1:21" type="0"
// CHECK-NEXT: <childrenNodes></childrenNodes>
// CHECK-NEXT: <BasicBlockID>sw.bb</BasicBlockID>
