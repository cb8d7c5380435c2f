// Without -fno-discard-value-names clang leaves every block unnamed: each is
// named after its first unit, in the module and in BasicBlockID.
// RUN: rm -rf %t.dir && mkdir -p %t.dir && cd %t.dir
// RUN: %clang -g -O0 -emit-llvm -c %s -o unnamed.bc
// RUN: %opt -load %unitforge -CUGeneration unnamed.bc -o named.bc
// RUN: FileCheck %s < Data.xml
// RUN: %llvm_link named.bc -S -o - | FileCheck --check-prefix=IR %s

int f(int c) {
  if (c)
    c++;
  return c;
}

// The entry block splits at the load of c (its unnamed stack slot is shared
// under the empty name); the block keeps the name of its first unit.
// CHECK: <Node id="1:1" type="0"
// CHECK: <BasicBlockID>1:1</BasicBlockID>
// CHECK: <Node id="1:2" type="0"
// CHECK: <BasicBlockID>1:1</BasicBlockID>
// CHECK: <CU>1:3</CU>
// CHECK-NEXT: <CU>1:4</CU>
// CHECK: <Node id="1:3" type="0"
// CHECK: <BasicBlockID>1:3</BasicBlockID>
// CHECK: <Node id="1:4" type="0"
// CHECK: <BasicBlockID>1:4</BasicBlockID>

// IR-LABEL: define {{.*}} @f(
// IR-NEXT: "1:1":
// IR: br i1 {{.*}}, label %"1:3", label %"1:4"
// IR: "1:3":
// IR: "1:4":
