#include <stdio.h>
#include <stdlib.h>

struct point {
  int x;
  int y;
};

int total;

int fact(int n) {
  if (n <= 1)
    return 1;
  return n * fact(n - 1);
}

void move(struct point *p, int dx) {
  p->x += dx;
  total += dx;
}

int by_value(const void *a, const void *b) {
  return *(const int *)a - *(const int *)b;
}

void give_up(int code) {
  printf("giving up with %d\n", code);
  exit(code);
}

int main(void) {
  struct point pt = {1, 2};
  for (int i = 0; i < 3; i++)
    move(&pt, i);
  int v[5] = {4, 1, 3, 5, 2};
  qsort(v, 5, sizeof v[0], by_value);
  printf("%d %d %d %d %d %d\n", fact(5), pt.x, pt.y, total, v[0], v[4]);
  give_up(0);
  return 1;
}

// Recursion, a structure through a pointer, a global, a qsort callback and
// exit from a nested function, profiled through `quorvex profile`.
// RUN: rm -rf %t && mkdir -p %t
// RUN: %clang -g -O0 %s -o %t/plain && %t/plain > %t/plain.out
// RUN: env QV_BUILD=%qvbuild %python %qvroot/tools/quorvex.py profile -o %t %s > %t/profile.out
// RUN: grep -v '^Dependence file: ' %t/profile.out | diff %t/plain.out -
// RUN: FileCheck %s < %t/calls_dep.txt

// CHECK: START 1:31
// CHECK-DAG: {{^}}1:33 BGN loop 3{{$}}
// CHECK-DAG: {{^}}1:35 END loop{{$}}
// Call sites and the lines of the functions they entered: the recursion
// from line 14, the first call of fact from the printf on line 37.
// CHECK-DAG: {{^}}1:34 BGN func 1:17{{$}}
// CHECK-DAG: {{^}}1:37 BGN func 1:11{{$}}
// CHECK-DAG: {{^}}1:14 BGN func 1:11{{$}}
// The first comparison is attributed to the qsort call, the later ones to
// the last access before them (the previous comparison's return).
// CHECK-DAG: {{^}}1:36 BGN func 1:22{{$}}
// CHECK-DAG: {{^}}1:23 BGN func 1:22{{$}}
// CHECK-DAG: {{^}}1:38 BGN func 1:26{{$}}
// Return lines, sorted, after all call sites; give_up never returns.
// CHECK: {{^}}1:15 END func{{$}}
// CHECK-NEXT: {{^}}1:20 END func{{$}}
// CHECK-NEXT: {{^}}1:23 END func{{$}}
// CHECK-NOT: END func

// The member written through p is read back in main as pt.x; the global
// accumulates over the calls.
// CHECK-DAG: {{^}}1:18 NOM  INIT *|p.x RAW 1:17|dx RAW 1:17|p RAW 1:18|p.x WAR 1:18|p.x{{$}}
// CHECK-DAG: {{^}}1:19 NOM  INIT *|total RAW 1:17|dx RAW 1:19|total WAR 1:19|total{{$}}
// CHECK-DAG: {{^}}1:37 NOM  RAW 1:18|pt.x RAW 1:19|total{{$}}
// Each recursive call writes its own n and retval.
// CHECK-DAG: {{^}}1:14 NOM  INIT *|retval RAW 1:11|n{{$}}
// CHECK-DAG: {{^}}1:15 NOM  RAW 1:13|retval RAW 1:14|retval{{$}}
// exit inside give_up ends the profile at its line.
// CHECK: {{^}}1:28 END program{{$}}
