// Loops of every kind, profiled through `quorvex profile`; the program
// prints what its plain build prints.
// RUN: rm -rf %t && mkdir -p %t
// RUN: %clang -g -O0 %s -o %t/plain && %t/plain > %t/plain.out
// RUN: env QV_BUILD=%qvbuild %python %qvroot/tools/quorvex.py profile -o %t %s > %t/profile.out
// RUN: grep -v '^Dependence file: ' %t/profile.out | diff %t/plain.out -
// RUN: FileCheck --check-prefix=PATH %s < %t/profile.out
// RUN: FileCheck %s < %t/loops_dep.txt
#include <stdio.h>

int grid[4][5];

int main(void) {
  int sum = 0;
  for (int i = 0; i < 10; i++)
    sum += i;
  int k = 0;
  while (k < 6)
    k++;
  int d = 3;
  do {
    d--;
  } while (d > 0);
  for (int r = 0; r < 4; r++)
    for (int c = 0; c < 5; c++)
      grid[r][c] = r * c;
  int found = -1;
  for (int j = 0; j < 100; j++) {
    if (j * j > 50) {
      found = j;
      break;
    }
  }
  printf("%d %d %d %d %d\n", sum, k, d, grid[3][4], found);
  return 0;
}

// main started the runtime, so it gets no function lines.
// RUN: not grep ' func' %t/loops_dep.txt

// PATH: Dependence file: {{.*}}loops_dep.txt

// Header lines with their average iteration counts, and end lines.
// CHECK: START 1:13
// CHECK-DAG: {{^}}1:15 BGN loop 10{{$}}
// CHECK-DAG: {{^}}1:17 END loop{{$}}
// CHECK-DAG: {{^}}1:18 BGN loop 6{{$}}
// CHECK-DAG: {{^}}1:20 END loop{{$}}
// The do loop's header is its body: entered three times, two repeats.
// CHECK-DAG: {{^}}1:22 BGN loop 2{{$}}
// CHECK-DAG: {{^}}1:24 END loop{{$}}
// The inner loop runs 4 instances of 5 iterations; its exit block's first
// line is that of its body.
// CHECK-DAG: {{^}}1:24 BGN loop 4{{$}}
// CHECK-DAG: {{^}}1:27 END loop{{$}}
// CHECK-DAG: {{^}}1:25 BGN loop 5{{$}}
// CHECK-DAG: {{^}}1:26 END loop{{$}}
// Left by break at j = 8.
// CHECK-DAG: {{^}}1:28 BGN loop 8{{$}}
// CHECK-DAG: {{^}}1:34 END loop{{$}}

// The reduction: sum depends on its own earlier write, and on i.
// CHECK-DAG: {{^}}1:16 NOM  RAW 1:14|sum RAW 1:15|i RAW 1:16|sum WAR 1:16|sum{{$}}
// CHECK-DAG: {{^}}1:15 NOM  INIT *|i RAW 1:15|i WAR 1:15|i{{$}}
// First writes.
// CHECK-DAG: {{^}}1:14 NOM  INIT *|sum{{$}}
// CHECK-DAG: {{^}}1:26 NOM  INIT *|grid[r][c] RAW 1:24|r RAW 1:25|c{{$}}
// The break's store overwrites the initial value.
// CHECK-DAG: {{^}}1:30 NOM  RAW 1:28|j WAW 1:27|found{{$}}
// The printf reads the results of the loops (grid[3][4] is a constant
// expression, which has no source name).
// CHECK-DAG: {{^}}1:34 NOM  RAW 1:16|sum RAW 1:19|k RAW 1:22|d RAW 1:26|! RAW 1:30|found{{$}}
// CHECK: {{^}}1:35 END program
