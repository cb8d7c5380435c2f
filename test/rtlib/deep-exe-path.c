// An executable whose path is longer than 1023 bytes reads the qv.conf
// beside itself, as it writes its dependence file beside itself: the whole
// path is used for both.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clang %sanflags -g -O0 -I %S/Inputs %s %rtlink -o %t.dir/deep
// RUN: printf 'QV_DEBUG=1\nNUM_WORKERS=2\n' > %t.dir/qv.conf
// RUN: %python %S/Inputs/run_deep.py %t.dir/deep %t.dir/qv.conf 1500 > %t.dir/stdout.1500
// RUN: FileCheck --match-full-lines --strict-whitespace %s < %t.dir/stdout.1500
// RUN: FileCheck --match-full-lines --strict-whitespace --check-prefix=FILE %s < %t.dir/deep_deep_dep.txt
// RUN: %python %S/Inputs/run_deep.py %t.dir/deep %t.dir/qv.conf 4000 > %t.dir/stdout.4000
// RUN: FileCheck --match-full-lines --strict-whitespace %s < %t.dir/stdout.4000
// RUN: FileCheck --match-full-lines --strict-whitespace --check-prefix=FILE %s < %t.dir/deep_deep_dep.txt

#include "entry_points.h"

int main(void) {
  int x;
  __qv_func_entry(L(1), 1);
  __qv_write(L(2), ADDR(&x), "x");
  __qv_finalize(L(3));
  return 0;
}
// CHECK:num_workers  = 2
// CHECK:thread 1 exits... {{$}}
// CHECK-NOT:thread 2 exits... {{$}}

// FILE:START 1:1
// FILE-NEXT:1:2 NOM  INIT *|x
// FILE-NEXT:1:3 END program
