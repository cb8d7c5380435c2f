// A worker thread that cannot be created ends the run at start-up with a
// message, instead of leaving the program waiting on a queue nobody drains.
// 10000 thread stacks do not fit a 1 GiB address space. The exact shadow
// memory, a single malloc arena and chunks of one record keep the started
// workers' own allocations and chunk rings small, so that thread creation is
// the first thing to run out of room. The sanitizers need more address space
// than that for themselves.
// UNSUPPORTED: thread-sanitizer, address-sanitizer
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clang -g -O0 -I %S/Inputs %s %rtlink -o %t.dir/prog
// RUN: printf 'NUM_WORKERS=10000\nUSE_PERFECT=1\nCHUNK_SIZE=1\n' > %t.dir/qv.conf
// RUN: env MALLOC_ARENA_MAX=1 not %python %S/Inputs/run_limited.py 1024 %t.dir/prog 2> %t.dir/err
// RUN: FileCheck %s < %t.dir/err
// CHECK: Cannot start the worker threads.

#include "entry_points.h"

int main(void) {
  __qv_func_entry(L(1), 1);
  __qv_finalize(L(2));
  return 0;
}
