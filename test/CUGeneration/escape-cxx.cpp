// clang++ names a structure in a namespace %"struct.ns::S": the quotes of the
// printed argument type are escaped, and the parser reads the type back.
// Unnamed formal arguments are listed with empty names.
// RUN: rm -rf %t.dir && mkdir -p %t.dir && cd %t.dir
// RUN: %clangxx %cflags -c %s -o escape.bc
// RUN: %opt -load %unitforge -CUGeneration -disable-output escape.bc
// RUN: FileCheck %s < Data.xml
// RUN: %python %S/Inputs/check_nodes.py --dump Data.xml | FileCheck --check-prefix=XML %s

namespace ns { struct S { int f; }; }
int get(ns::S *p) { return p->f; }
int unnamed(int, char *) { return 0; }

// CHECK: <arg type="%&quot;struct.ns::S&quot;*">p</arg>
// CHECK: <local type="%&quot;struct.ns::S&quot;**">p.addr</local>
// XML: arg type=%"struct.ns::S"* text=p
// CHECK: name="_Z7unnamediPc"
// CHECK-NEXT: <childrenNodes>
// CHECK-NEXT: <funcArguments>
// CHECK-NEXT: <arg type="i32"></arg>
// CHECK-NEXT: <arg type="i8*"></arg>
// CHECK-NEXT: </funcArguments>
