// Iteration counts, averages and end lines of loops; loop exits that do not
// match the innermost instance.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clang %sanflags -O0 -I %S/Inputs %s -o %t.dir/prog %rtlink
// RUN: %t.dir/prog
// RUN: grep loop %t.dir/prog_dep.txt | paste -d ' ' - - | env LC_ALL=C sort \
// RUN:   | FileCheck --check-prefix=LOOPS %s
// RUN: grep 'BGN func' %t.dir/prog_dep.txt | env LC_ALL=C sort \
// RUN:   | FileCheck --check-prefix=CALLS %s
// RUN: FileCheck --check-prefix=FILE %s < %t.dir/prog_dep.txt
// RUN: echo "QV_DEBUG=1" > %t.dir/qv.conf
// RUN: %t.dir/prog | FileCheck --check-prefix=DEBUG %s

#include "bookkeeping.h"

static void leftByReturn(int32_t returnLine) {
  __qv_call(L(29));
  __qv_func_entry(L(28), 0);
  runHeader(L(30), 2, 4);
  __qv_func_exit(returnLine, 0);
}

int main(void) {
  __qv_func_entry(L(10), 1);

  // One instance: 11 header executions are 10 iterations.
  runHeader(L(12), 0, 11);
  __qv_loop_exit(L(15), 0);

  // Instances of 3 and 4 iterations average 3; the larger exit line wins.
  runHeader(L(20), 1, 4);
  __qv_loop_exit(L(25), 1);
  runHeader(L(20), 1, 5);
  __qv_loop_exit(L(24), 1);

  // A return sets the end only while it is unset; a later, larger exit
  // replaces it, a smaller one does not.
  leftByReturn(L(33)); // end 1:33
  runHeader(L(30), 2, 2);
  __qv_loop_exit(L(31), 2); // smaller: stays 1:33
  runHeader(L(30), 2, 2);
  __qv_loop_exit(L(36), 2); // larger: 1:36
  leftByReturn(L(38));      // set already: stays 1:36

  // Exits that do not match the top, or come on an empty stack, change
  // nothing: loop 3 keeps counting and ends at its own exit.
  __qv_loop_exit(L(41), 3);
  runHeader(L(40), 3, 3);
  __qv_loop_exit(L(99), 7);
  runHeader(L(40), 3, 2);
  __qv_loop_exit(L(42), 3);
  __qv_loop_exit(L(43), 3);

  // Two headers on one line share one record.
  runHeader(L(50), 4, 3);
  __qv_loop_exit(L(51), 4);
  runHeader(L(50), 5, 7);
  __qv_loop_exit(L(52), 5);

  // Nested loops: the inner exit leaves the outer instance on top.
  runHeader(L(70), 8, 2);
  runHeader(L(71), 9, 3);
  __qv_loop_exit(L(72), 9);
  __qv_loop_entry(L(70), 8);
  __qv_loop_exit(L(73), 8);

  // Left from a deeper function: moved to that level before it is closed.
  runHeader(L(80), 10, 1);
  __qv_call(L(81));
  __qv_func_entry(L(85), 0);
  __qv_loop_exit(L(82), 10);
  __qv_func_exit(L(86), 0);

  // A file id above 1 and a line above 16383 in the text form.
  runHeader(FL(2, 16384 + 5), 6, 2);
  __qv_loop_exit(FL(3, 1), 6);

  __qv_finalize(L(60));
  return 0;
}

// Loop lines come in pairs, a header's BGN line before its END line.
// LOOPS:      1:12 BGN loop 10 1:15 END loop
// LOOPS-NEXT: 1:20 BGN loop 3 1:25 END loop
// LOOPS-NEXT: 1:30 BGN loop 2 1:36 END loop
// LOOPS-NEXT: 1:40 BGN loop 4 1:42 END loop
// LOOPS-NEXT: 1:50 BGN loop 4 1:52 END loop
// LOOPS-NEXT: 1:70 BGN loop 2 1:73 END loop
// LOOPS-NEXT: 1:71 BGN loop 2 1:72 END loop
// LOOPS-NEXT: 1:80 BGN loop 0 1:82 END loop
// LOOPS-NEXT: 3:5 BGN loop 1 3:1 END loop
// LOOPS-EMPTY:

// FILE:          {{^}}START 1:10{{$}}
// FILE-COUNT-18: loop
// FILE-NEXT:     BGN func
// FILE-NEXT:     BGN func
// FILE-NEXT:     {{^}}1:33 END func{{$}}
// FILE-NEXT:     {{^}}1:38 END func{{$}}
// FILE-NEXT:     {{^}}1:86 END func{{$}}
// FILE-NEXT:     {{^}}1:60 END program{{$}}
// FILE-NOT:      {{.}}

// CALLS:      {{^}}1:29 BGN func 1:28{{$}}
// CALLS-NEXT: {{^}}1:81 BGN func 1:85{{$}}
// CALLS-EMPTY:

// DEBUG:      (0)Loop 3 iterates 2 times.
// DEBUG-NEXT: Ignored signle exit of loop 3
// DEBUG-NEXT: (0)Loop 3 iterates 3 times.
// DEBUG:      (0)Loop 9 iterates 2 times.
// DEBUG-NEXT: (0)Loop 9 exits.
// DEBUG-NEXT: TOP: (0)Loop 8.
// DEBUG-NEXT: (0)Loop 8 iterates 2 times.
// DEBUG-NEXT: (0)Loop 8 exits.
// DEBUG-NEXT: Loop Stack is empty.
// DEBUG-NEXT: (0)Loop 10 enters.
// DEBUG-NEXT: Entering function LID 16469
// DEBUG-NEXT: Function stack level = 1
// DEBUG-NEXT: WARNING: changing funcLevel of Loop 10 from 0 to 1
// DEBUG-NEXT: (1)Loop 10 exits.
// DEBUG-NEXT: Loop Stack is empty.
// DEBUG-NEXT: Exiting fucntion LID 16470
// DEBUG-NEXT: Function stack level = 0
