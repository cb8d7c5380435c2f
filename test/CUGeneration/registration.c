// The plug-in registers CUGeneration with opt and hooks it into clang's
// unoptimised and optimising legacy pipelines.
// RUN: rm -rf %t.dir && mkdir -p %t.dir/O0 %t.dir/O2
// RUN: %opt -load %unitforge -help-hidden | FileCheck --check-prefix=HELP %s
// HELP: --CUGeneration {{ *}}- CUGeneration: determine computation units.
// RUN: cd %t.dir/O0 && %clang -flegacy-pass-manager -Xclang -load -Xclang %unitforge -g -O0 -c %s -o f.o
// RUN: FileCheck %s < %t.dir/O0/Data.xml
// RUN: cd %t.dir/O2 && %clang -flegacy-pass-manager -Xclang -load -Xclang %unitforge -g -O2 -c %s -o f.o
// RUN: FileCheck %s < %t.dir/O2/Data.xml

int twice(int x) { return 2 * x; }
// CHECK: <Node id="1:0" type="1" name="twice"
