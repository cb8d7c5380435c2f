// Variable lists: an element of an array is recorded under "ARRAY, name",
// which no shared set holds, so even a global array lands among the locals;
// after a split each access is listed in the unit that holds its line.
// RUN: rm -rf %t.dir && mkdir -p %t.dir && cd %t.dir
// RUN: %clang %cflags -c %s -o variables.bc
// RUN: %opt -load %unitforge -CUGeneration -disable-output variables.bc
// RUN: FileCheck %s < Data.xml
// RUN: FileCheck --check-prefix=VARS --match-full-lines %s < OriginalVariables.txt

int ga[8];
int g;

void fill(int i) {
  ga[i] = g;
  g = 2;
  i = g;
}

// CHECK-LABEL: name="fill"
// CHECK: <Node id="1:1" type="0" name="" startsAtLine = "1:13" endsAtLine = "1:15">
// CHECK: <localVariables>
// CHECK-NEXT: <local type="ARRAY,i32*">ga</local>
// CHECK-NEXT: <local type="i32*">i.addr</local>
// CHECK-NEXT: </localVariables>
// CHECK-NEXT: <globalVariables>
// CHECK-NEXT: <global type="i32*">g</global>
// CHECK-NEXT: </globalVariables>
// CHECK: <Node id="1:2" type="0" name="" startsAtLine = "1:16" endsAtLine = "1:17">
// CHECK: <localVariables>
// CHECK-NEXT: <local type="i32*">i.addr</local>
// CHECK-NEXT: </localVariables>
// CHECK-NEXT: <globalVariables>
// CHECK-NEXT: <global type="i32*">g</global>
// CHECK-NEXT: </globalVariables>

// VARS:      ARRAY, ga
// VARS-NEXT: g
// VARS-NEXT: ga
// VARS-NEXT: i.addr
