// Stores count the width of their address (64 bits on x86-64), not of the
// one-byte value; loads count the loaded type.
// RUN: rm -rf %t.dir && mkdir -p %t.dir && cd %t.dir
// RUN: %clang %cflags -c %s -o datasize.bc
// RUN: %opt -load %unitforge -CUGeneration -disable-output datasize.bc
// RUN: FileCheck %s < Data.xml

char a, b;

void bytes(void) {
  char x, y;
  x = a; y = b;
}

// CHECK-LABEL: name="bytes"
// CHECK: <BasicBlockID>entry</BasicBlockID>
// CHECK-NEXT: <readDataSize>16</readDataSize>
// CHECK-NEXT: <writeDataSize>128</writeDataSize>
// CHECK-NOT: <Node
