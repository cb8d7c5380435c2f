// Start-up refuses to run when the dependence file cannot be created or the
// signature geometry is unusable: a message on the error stream, a non-zero
// status, and no worker started.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clang %sanflags -g -O0 -I %S/Inputs %s %rtlink -o %t.dir/prog
//
// A 250-byte file name leaves no room for "_dep.txt" (255 bytes at most).
// RUN: not %python %S/Inputs/run_renamed.py %t.dir/prog 250 > %t.dir/out 2> %t.dir/err
// RUN: FileCheck --check-prefix=NOFILE %s < %t.dir/err
// RUN: count 0 < %t.dir/out
// NOFILE: Cannot open a file to output dependences.
//
// RUN: echo SIG_ELEM_BIT=20 > %t.dir/qv.conf
// RUN: not %t.dir/prog 2> %t.dir/err
// RUN: FileCheck --check-prefix=SLOT %s < %t.dir/err
// RUN: not ls %t.dir/prog_dep.txt
// SLOT: slotSize must be byte aligned!
//
// 715827883 slots of 3 bytes exceed the 32-bit table size.
// RUN: echo SIG_NUM_ELEM=715827883 > %t.dir/qv.conf
// RUN: not %t.dir/prog 2> %t.dir/err
// RUN: FileCheck --check-prefix=SIZE %s < %t.dir/err
// SIZE: Signature does not fit the 32-bit table size: SIG_NUM_ELEM * SIG_ELEM_BIT / 8 must not exceed 2147483647 bytes!
//
// The exact shadow memory builds no signature, so the width does not matter.
// RUN: printf 'SIG_ELEM_BIT=20\nUSE_PERFECT=1\n' > %t.dir/qv.conf
// RUN: %t.dir/prog
// RUN: FileCheck --check-prefix=PERFECT %s < %t.dir/prog_dep.txt
// PERFECT: START 1:1
// PERFECT-NEXT: 1:3 END program

#include "entry_points.h"

int main(void) {
  __qv_func_entry(L(1), 1);
  __qv_finalize(L(3));
  return 0;
}
