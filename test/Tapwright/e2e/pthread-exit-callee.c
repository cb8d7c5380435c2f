// pthread_exit in a function that main calls ends the one profiled thread as
// well: the runtime completes the file when that thread ends, ending at the
// last line it saw, and the program exits instead of waiting for its
// workers (timeout turns such a hang into a failure).
// RUN: rm -rf %t && mkdir -p %t/out
// RUN: %clang -g -O0 %s -o %t/plain -lpthread
// RUN: %t/plain > %t/plain.out
// RUN: env QV_BUILD=%qvbuild timeout 300 %python %qvroot/tools/quorvex.py profile -o %t/out %s > %t/out.txt
// RUN: grep -v '^Dependence file: ' %t/out.txt | diff %t/plain.out -
// RUN: FileCheck %s < %t/out/pthread-exit-callee_dep.txt
#include <pthread.h>
#include <stdio.h>

void finish(int s) {
  printf("%d\n", s);
  pthread_exit(0);
}

int main(void) {
  int s = 0;
  for (int i = 0; i < 4; i++)
    s += i;
  finish(s);
}

// CHECK: START 1:19
// CHECK-DAG: {{^}}1:21 BGN loop 4{{$}}
// CHECK-DAG: {{^}}1:22 NOM  RAW 1:20|s RAW 1:21|i RAW 1:22|s WAR 1:22|s{{$}}
// CHECK-DAG: {{^}}1:23 BGN func 1:14{{$}}
// CHECK-DAG: {{^}}1:15 NOM  RAW 1:14|s{{$}}
// CHECK: {{^}}1:16 END program{{$}}
