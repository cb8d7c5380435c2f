// A recursive call that runs the header of a loop whose outer instance is
// on top counts one more iteration of that instance and moves it to the
// deeper level, whose return then closes it.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clang %sanflags -O0 -I %S/Inputs %s -o %t.dir/prog %rtlink
// RUN: %t.dir/prog
// RUN: env LC_ALL=C sort %t.dir/prog_dep.txt | FileCheck %s
// With QV_DEBUG the moves and closings are reported.
// RUN: echo "QV_DEBUG=1" > %t.dir/qv.conf
// RUN: %t.dir/prog | FileCheck --check-prefix=DEBUG %s

#include "bookkeeping.h"

static void f(int depth) {
  __qv_func_entry(L(3), 0);
  runHeader(L(5), 0, 2);
  if (depth == 0) {
    __qv_call(L(6));
    f(1);
    // The deeper return closed the instance: this header run starts anew.
    runHeader(L(5), 0, 2);
    __qv_loop_exit(L(7), 0);
  }
  __qv_func_exit(L(8), 0);
}

int main(void) {
  __qv_func_entry(L(10), 1);
  __qv_call(L(11));
  f(0);
  __qv_finalize(L(12));
  return 0;
}

// Instances of 3 and 1 iterations (the deeper header runs counted in the
// first); the first ended by the return at 1:8, larger than the exit 1:7.
// CHECK:      1:11 BGN func 1:3
// CHECK-NEXT: 1:12 END program
// CHECK-NEXT: 1:5 BGN loop 2
// CHECK-NEXT: 1:6 BGN func 1:3
// CHECK-NEXT: 1:8 END func
// CHECK-NEXT: 1:8 END loop
// CHECK-NEXT: START 1:10
// CHECK-EMPTY:

// DEBUG:      QV initialized at LID 16394
// DEBUG:      Entering function LID 16387
// DEBUG-NEXT: Function stack level = 1
// DEBUG-NEXT: (1)Loop 0 enters.
// DEBUG-NEXT: (1)Loop 0 iterates 1 times.
// DEBUG-NEXT: Entering function LID 16387
// DEBUG-NEXT: Function stack level = 2
// DEBUG-NEXT: (1)Loop 0 iterates 2 times.
// DEBUG-NEXT: WARNING: changing funcLevel of Loop 0 from 1 to 2
// DEBUG-NEXT: (2)Loop 0 iterates 3 times.
// DEBUG-NEXT: (2)Loop 0 exits since function returns.
// DEBUG-NEXT: Loop Stack is empty.
// DEBUG-NEXT: Exiting fucntion LID 16392
// DEBUG-NEXT: Function stack level = 1
// DEBUG-NEXT: (1)Loop 0 enters.
// DEBUG-NEXT: (1)Loop 0 iterates 1 times.
// DEBUG-NEXT: (1)Loop 0 exits.
// DEBUG-NEXT: Loop Stack is empty.
// DEBUG-NEXT: Exiting fucntion LID 16392
// DEBUG-NEXT: Function stack level = 0
// DEBUG-NEXT: Exiting fucntion LID 16396
// DEBUG-NEXT: Function stack level = -1
// DEBUG-NEXT: Program terminates at LID 16396, clearing up
// DEBUG:      Program terminated.
