// An entry function that calls and accesses nothing: two lines.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clang %sanflags -g -O0 -I %S/Inputs %s %rtlink -o %t.dir/empty
// RUN: %t.dir/empty
// RUN: FileCheck --match-full-lines --strict-whitespace %s < %t.dir/empty_dep.txt
// RUN: count 2 < %t.dir/empty_dep.txt

#include "entry_points.h"

int main(void) {
  __qv_func_entry(L(4), 1);
  __qv_finalize(L(5));
  return 0;
}
// CHECK:START 1:4
// CHECK-NEXT:1:5 END program
