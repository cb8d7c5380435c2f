// A load of a shared variable that the current unit has stored to starts a
// new unit; locals and unwritten shared variables never split.
// RUN: rm -rf %t.dir && mkdir -p %t.dir && cd %t.dir
// RUN: %clang %cflags -c %s -o split.bc
// RUN: %opt -load %unitforge -CUGeneration -disable-output split.bc
// RUN: FileCheck %s < Data.xml
// RUN: %python %S/Inputs/check_nodes.py Data.xml | FileCheck --check-prefix=XML %s
// XML: 3 blocks, 11 nodes

int g;
int h;

void global(void) {
  g = 1;
  h = g;
}

int local(int c) {
  int l = c;
  l = l + g;
  return l;
}

int sameline(int c) {
  if (c) { g = c; c = g; }
  return c;
}

// The entry unit ends with the store of g; its load opens the next unit,
// which holds the load's line as a read phase but does not count the load.
// CHECK-LABEL: name="global" startsAtLine = "1:14" endsAtLine = "1:16">
// CHECK-NEXT: <childrenNodes>1:1,1:2</childrenNodes>
// CHECK: <Node id="1:1" type="0" name="" startsAtLine = "1:14" endsAtLine = "1:14">
// CHECK-NEXT: <childrenNodes></childrenNodes>
// CHECK-NEXT: <BasicBlockID>entry</BasicBlockID>
// CHECK-NEXT: <readDataSize>32</readDataSize>
// CHECK-NEXT: <writeDataSize>64</writeDataSize>
// CHECK-NEXT: <instructionsCount>1</instructionsCount>
// CHECK-NEXT: <instructionLines count="1">1:14</instructionLines>
// CHECK-NEXT: <readPhaseLines count="0"></readPhaseLines>
// CHECK-NEXT: <writePhaseLines count="1">1:14</writePhaseLines>
// CHECK-NEXT: <successors>
// CHECK-NEXT: <CU>1:2</CU>
// CHECK-NEXT: </successors>
// CHECK: <Node id="1:2" type="0" name="" startsAtLine = "1:15" endsAtLine = "1:16">
// CHECK-NEXT: <childrenNodes></childrenNodes>
// CHECK-NEXT: <BasicBlockID>entry</BasicBlockID>
// CHECK-NEXT: <readDataSize>0</readDataSize>
// CHECK-NEXT: <writeDataSize>64</writeDataSize>
// CHECK-NEXT: <instructionsCount>2</instructionsCount>
// CHECK-NEXT: <instructionLines count="2">1:15,1:16</instructionLines>
// CHECK-NEXT: <readPhaseLines count="1">1:15</readPhaseLines>
// CHECK-NEXT: <writePhaseLines count="1">1:15</writePhaseLines>
// CHECK-NEXT: <successors>
// CHECK-NEXT: </successors>
// CHECK-NEXT: <localVariables>
// CHECK-NEXT: </localVariables>
// CHECK-NEXT: <globalVariables>
// CHECK-NEXT: <global type="i32*">g</global>
// CHECK-NEXT: <global type="i32*">h</global>
// CHECK-NEXT: </globalVariables>

// l and c.addr are met in one block only: one unit, no split, and only the
// read of the global g is a read phase.
// CHECK-LABEL: name="local"
// CHECK-NEXT: <childrenNodes>1:4</childrenNodes>
// CHECK: <Node id="1:4" type="0" name="" startsAtLine = "1:18" endsAtLine = "1:21">
// CHECK: <readDataSize>128</readDataSize>
// CHECK-NEXT: <writeDataSize>192</writeDataSize>
// CHECK-NEXT: <instructionsCount>13</instructionsCount>
// CHECK-NEXT: <instructionLines count="4">1:18,1:19,1:20,1:21</instructionLines>
// CHECK-NEXT: <readPhaseLines count="1">1:20</readPhaseLines>
// CHECK-NEXT: <writePhaseLines count="0"></writePhaseLines>
// CHECK-NEXT: <successors>
// CHECK-NEXT: </successors>
// CHECK-NEXT: <localVariables>
// CHECK-NEXT: <local type="i32*">c.addr</local>
// CHECK-NEXT: <local type="i32*">l</local>
// CHECK-NEXT: </localVariables>
// CHECK-NEXT: <globalVariables>
// CHECK-NEXT: <global type="i32*">g</global>
// CHECK-NEXT: </globalVariables>
// CHECK-NOT: type="0"
// CHECK: </Nodes>

// In if.then the store and the load of g share line 25: the split takes the
// line out of the first unit, which is left empty, gives its number back and
// spans 262143:16383; the next unit carries the same id.
// CHECK-LABEL: name="sameline"
// CHECK-NEXT: <childrenNodes>1:6,1:7,1:8,1:8,1:9</childrenNodes>
// CHECK: <Node id="1:7"
// CHECK: <successors>
// CHECK-NEXT: <CU>1:8</CU>
// CHECK-NEXT: <CU>1:9</CU>
// CHECK-NEXT: </successors>
// CHECK: <Node id="1:8" type="0" name="" startsAtLine = "262143:16383" endsAtLine = "262143:16383">
// CHECK-NEXT: <childrenNodes></childrenNodes>
// CHECK-NEXT: <BasicBlockID>if.then</BasicBlockID>
// CHECK-NEXT: <readDataSize>64</readDataSize>
// CHECK-NEXT: <writeDataSize>64</writeDataSize>
// CHECK-NEXT: <instructionsCount>2</instructionsCount>
// CHECK-NEXT: <instructionLines count="0"></instructionLines>
// CHECK-NEXT: <readPhaseLines count="0"></readPhaseLines>
// CHECK-NEXT: <writePhaseLines count="0"></writePhaseLines>
// CHECK-NEXT: <successors>
// CHECK-NEXT: <CU>1:8</CU>
// CHECK-NEXT: </successors>
// CHECK: <Node id="1:8" type="0" name="" startsAtLine = "1:25" endsAtLine = "1:25">
// CHECK: <instructionLines count="1">1:25</instructionLines>
// CHECK-NEXT: <readPhaseLines count="1">1:25</readPhaseLines>
// CHECK-NEXT: <writePhaseLines count="1">1:25</writePhaseLines>
// CHECK: <Node id="1:9" type="0" name="" startsAtLine = "1:26" endsAtLine = "1:26">
// CHECK-NEXT: <childrenNodes></childrenNodes>
// CHECK-NEXT: <BasicBlockID>if.end</BasicBlockID>
