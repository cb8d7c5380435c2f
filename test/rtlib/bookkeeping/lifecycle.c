// A runtime started by a function other than the entry function, and the
// terminated state: later calls change nothing and, with QV_DEBUG, print
// their notices.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clang %sanflags -O0 -I %S/Inputs %s -o %t.dir/prog %rtlink
// RUN: %t.dir/prog | count 0
// RUN: FileCheck --check-prefix=FILE %s < %t.dir/prog_dep.txt
// RUN: echo "QV_DEBUG=1" > %t.dir/qv.conf
// RUN: %t.dir/prog | FileCheck --check-prefix=DEBUG %s
// RUN: FileCheck --check-prefix=FILE %s < %t.dir/prog_dep.txt

#include "bookkeeping.h"

int main(void) {
  // A function that runs before main starts the runtime at level 0 and
  // writes no START line; its return takes the level to -1.
  __qv_func_entry(L(3), 0);
  __qv_func_exit(L(5), 0);
  // main is then entered from the line of that latest exit.
  __qv_func_entry(L(10), 1);
  __qv_finalize(L(12));

  __qv_call(L(20));
  __qv_func_entry(L(21), 1);
  __qv_loop_entry(L(22), 0);
  __qv_loop_exit(L(23), 0);
  __qv_func_exit(L(24), 0);
  __qv_finalize(L(25));
  return 0;
}

// FILE:      {{^}}START 1:10{{$}}
// FILE-NEXT: {{^}}1:5 BGN func 1:10{{$}}
// FILE-NEXT: {{^}}1:5 END func{{$}}
// FILE-NEXT: {{^}}1:12 END program{{$}}
// FILE-NOT:  {{.}}

// DEBUG:      QV initialized at LID 16387
// DEBUG-NEXT: Exiting fucntion LID 16389
// DEBUG-NEXT: Function stack level = -1
// DEBUG-NEXT: Entering function LID 16394
// DEBUG-NEXT: Function stack level = 0
// DEBUG-NEXT: Exiting fucntion LID 16396
// DEBUG-NEXT: Function stack level = -1
// DEBUG-NEXT: Program terminates at LID 16396, clearing up
// DEBUG:      Program terminated.
// DEBUG-NEXT: Entering function LID 16405 but target program has returned from main(). Destructors?
// DEBUG-NEXT: __qv_loop_entry() is not executed since target program has returned from main().
// DEBUG-NEXT: __qv_loop_exit() is not executed since target program has returned from main().
// DEBUG-NEXT: Exiting function LID 16408 but target program has returned from main(). Destructors?
// DEBUG-NEXT: __qv_finalize() has been called before. Doing nothing this time to avoid double free.
// DEBUG-NOT:  {{.}}
