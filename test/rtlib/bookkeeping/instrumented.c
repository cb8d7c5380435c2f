// The bookkeeping behind a program instrumented by the Quorvex pass: a
// comparison function called back from qsort, which is not instrumented,
// and a recursive call through a loop header.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clang -g -O0 %s -o %t.dir/plain && %t.dir/plain > %t.dir/plain.out
// RUN: %clang %cflags -c %s -o %t.dir/prog.bc
// RUN: %opt -load %tapwright -Quorvex %t.dir/prog.bc -o %t.dir/inst.bc
// RUN: %clang %sanflags %t.dir/inst.bc -o %t.dir/prog %rtlink
// RUN: %t.dir/prog | diff %t.dir/plain.out -
// RUN: grep loop %t.dir/prog_dep.txt | paste -d ' ' - - \
// RUN:   | FileCheck --check-prefix=LOOP %s
// RUN: grep func %t.dir/prog_dep.txt | FileCheck --check-prefix=FUNC %s
#include <stdio.h>
#include <stdlib.h>

// Every callback after the first is entered from the return line of the
// one before, the latest event the runtime saw.
// FUNC-DAG: {{^}}1:[[#@LINE+4]] BGN func 1:[[#CMP:@LINE+1]]
static int cmp(const void *a, const void *b) {
  int x = *(const int *)a, y = *(const int *)b;
  // FUNC-DAG: {{^}}1:[[#@LINE+1]] END func
  return (x > y) - (x < y);
}

// The recursive call runs the header while the outer instance is on top:
// walk(1) counts 1 + 4 iterations in its first instance (the inner exit
// ends it) and 1 in the one its next header run begins; average 3. The
// exit block begins with the line of the return.
// FUNC-DAG: 1:[[#@LINE+6]] BGN func 1:[[#WALK:@LINE+1]]
static int walk(int n) {
  int s = 0;
  // LOOP: 1:[[#@LINE+1]] BGN loop 3 1:[[#@LINE+7]] END loop
  for (int i = 0; i < 3; i++) {
    if (n > 0 && i == 1)
      s += walk(n - 1);
    s++;
  }
  // FUNC-DAG: {{^}}1:[[#@LINE+1]] END func
  return s;
}

int main(void) {
  int v[4] = {3, 1, 4, 2};
  // The first callback belongs to the call of qsort.
  // FUNC-DAG: 1:[[#@LINE+1]] BGN func 1:[[#CMP]]
  qsort(v, 4, sizeof(int), cmp);
  // FUNC-DAG: 1:[[#@LINE+1]] BGN func 1:[[#WALK]]
  printf("%d %d %d %d %d\n", v[0], v[1], v[2], v[3], walk(1));
  return 0;
}
// LOOP-NOT: loop
// FUNC-NOT: func
