// qv.conf beside the executable: blanks (spaces and tabs) removed anywhere, only positive
// values applied, malformed lines and other keys skipped. QV_DEBUG prints the
// settings in force; the run then uses them.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clang %sanflags -g -O0 -I %S/Inputs %s %rtlink -o %t.dir/conf
// RUN: cp %S/Inputs/qv.conf %t.dir/qv.conf
// RUN: %t.dir/conf > %t.dir/stdout
// RUN: FileCheck --match-full-lines --strict-whitespace %s < %t.dir/stdout
// RUN: FileCheck --match-full-lines --strict-whitespace --check-prefix=FILE %s < %t.dir/conf_dep.txt

#include "entry_points.h"

static int a[100];

int main(void) {
  __qv_func_entry(L(1), 1);
  for (int i = 0; i < 100; ++i)
    __qv_write(L(2), ADDR(&a[i]), "a");
  __qv_finalize(L(3));
  return 0;
}
// CHECK:sig_elem_bit = 32
// The tab before its "=" is removed like a space: SIG_NUM_ELEM is set.
// CHECK-NEXT:sig_num_elem = 1000
// CHECK-NEXT:sig_num_hash = 2
// CHECK-NEXT:num_workers  = 8
// CHECK-NEXT:chunk_size   = 12
// CHECK:thread 7 exits... {{$}}
// CHECK-NOT:thread 8 exits... {{$}}

// FILE:START 1:1
// FILE-NEXT:1:2 NOM  INIT *|a
// FILE-NEXT:1:3 END program
