// Loop nodes: a loop nested in a loop hangs below it, blocks after the inner
// loop go back to the outer loop and blocks after the outer loop to the
// function; loop nodes span the lines of the units below them.
// RUN: rm -rf %t.dir && mkdir -p %t.dir && cd %t.dir
// RUN: %clang %cflags -c %s -o loops.bc
// RUN: %opt -load %unitforge -CUGeneration -disable-output loops.bc
// RUN: FileCheck %s --match-full-lines --strict-whitespace < Data.xml
// RUN: %python %S/Inputs/check_nodes.py Data.xml

int nest(int n) {
  int s = 0;
  for (int i = 0; i < n; i++) {
    for (int j = 0; j < n; j++)
      s += i * j;
    s--;
  }
  return s;
}

// CHECK:	<Node id="1:0" type="1" name="nest" startsAtLine = "1:10" endsAtLine = "1:17">
// CHECK-NEXT:		<childrenNodes>1:1,1:2,1:11</childrenNodes>
// CHECK:	<Node id="1:2" type="2" name="" startsAtLine = "1:12" endsAtLine = "1:16">
// CHECK-NEXT:		<childrenNodes>1:3,1:4,1:5,1:9,1:10</childrenNodes>
// CHECK-NEXT:	</Node>
// CHECK-EMPTY:
// CHECK-NEXT:	<Node id="1:3" type="0" name="" startsAtLine = "1:12" endsAtLine = "1:12">
// CHECK:		<BasicBlockID>for.cond</BasicBlockID>
// CHECK:		<BasicBlockID>for.body</BasicBlockID>
// CHECK:	<Node id="1:5" type="2" name="" startsAtLine = "1:13" endsAtLine = "1:14">
// CHECK-NEXT:		<childrenNodes>1:6,1:7,1:8</childrenNodes>
// CHECK-NEXT:	</Node>
// CHECK-EMPTY:
// CHECK:		<BasicBlockID>for.cond1</BasicBlockID>
// CHECK:		<BasicBlockID>for.body3</BasicBlockID>
// CHECK:		<BasicBlockID>for.inc</BasicBlockID>
// CHECK:	<Node id="1:9" type="0" name="" startsAtLine = "1:15" endsAtLine = "1:16">
// CHECK:		<BasicBlockID>for.end</BasicBlockID>
// CHECK:	<Node id="1:10" type="0" name="" startsAtLine = "1:12" endsAtLine = "1:12">
// CHECK:		<BasicBlockID>for.inc4</BasicBlockID>
// CHECK:	<Node id="1:11" type="0" name="" startsAtLine = "1:17" endsAtLine = "1:17">
// CHECK:		<BasicBlockID>for.end6</BasicBlockID>
