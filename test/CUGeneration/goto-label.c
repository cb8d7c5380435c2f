// A goto label is a call of llvm.dbg.label, which LLVM leaves out of the
// call graph: its call node is listed, not printed, and not recursive.
// RUN: rm -rf %t.dir && mkdir -p %t.dir && cd %t.dir
// RUN: %clang %cflags -c %s -o label.bc
// RUN: %opt -load %unitforge -CUGeneration -disable-output label.bc
// RUN: FileCheck %s < Data.xml

int count(int n) {
  int i = 0;
again:
  i++;
  if (i < n)
    goto again;
  return i;
}

// CHECK:      <BasicBlockID>again</BasicBlockID>
// CHECK:      <callsNode>
// CHECK-NEXT:   <nodeCalled atLine="1:10">[[CALL:1:[0-9]+]]</nodeCalled>
// CHECK-NEXT:     <recursiveFunctionCall></recursiveFunctionCall>
// CHECK-NEXT: </callsNode>
// CHECK-NOT:  <Node id="[[CALL]]"
