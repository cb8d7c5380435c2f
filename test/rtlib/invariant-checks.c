// The invariant checks of finalisation stay active in the optimised
// runtime: a broken calling protocol stops the program with the source
// file and the condition.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clang %sanflags -g -O0 -I %S/Inputs -DEXTRA_EXIT %s %rtlink -o %t.dir/level
// RUN: not --crash %t.dir/level 2>&1 | FileCheck --check-prefix=LEVEL %s
// LEVEL: Runtime.cpp:{{[0-9]+}}: {{.*}}__qv_finalize{{.*}}: Assertion `FuncStackLevel == -1' failed: Program terminates without clearing function stack!
//
// RUN: %clang %sanflags -g -O0 -I %S/Inputs -DLOOP_OUTSIDE %s %rtlink -o %t.dir/loop
// RUN: not --crash %t.dir/loop 2>&1 | FileCheck --check-prefix=LOOP %s
// LOOP: Runtime.cpp:{{[0-9]+}}: {{.*}}__qv_finalize{{.*}}: Assertion `loopStack->empty()' failed: Program terminates but loop stack is not empty!

#include "entry_points.h"

int main(void) {
  __qv_func_entry(L(1), 0); // starts the runtime at level 0
  __qv_func_exit(L(2), 0);  // level -1
#ifdef EXTRA_EXIT
  __qv_func_exit(L(3), 0); // level -2: one exit too many
#endif
#ifdef LOOP_OUTSIDE
  __qv_loop_entry(L(4), 0); // a loop outside every function
#endif
  __qv_finalize(L(5));
  return 0;
}
