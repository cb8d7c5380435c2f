// A child forked after start-up has no workers: its instrumented code runs
// unprofiled and the parent's profile stays complete. The child records far
// more than the workers' rings hold and then calls exit, so a child that
// still recorded would wait for ever for workers that it does not have.
// RUN: rm -rf %t && mkdir -p %t/out
// RUN: %clang -g -O0 %s -o %t/plain
// RUN: %t/plain > %t/plain.out
// RUN: env QV_BUILD=%qvbuild timeout 300 %python %qvroot/tools/quorvex.py profile -o %t/out %s > %t/profiled.out
// RUN: grep -v '^Dependence file: ' %t/profiled.out | diff %t/plain.out -
// RUN: FileCheck %s < %t/out/fork-child_dep.txt
// RUN: FileCheck %s --check-prefix=CHILD < %t/out/fork-child_dep.txt
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

static double a[4096];
static double scratch[1000];

int main(void) {
  fflush(stdout);
  pid_t child = fork();
  if (child == 0) {
    for (int r = 0; r < 300; ++r)
      for (int i = 0; i < 1000; ++i)
        scratch[i] += i * r;
    printf("child %.0f\n", scratch[999]);
    exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  for (int i = 0; i < 4096; ++i)
    a[i] = i;
  printf("parent %.0f, child status %d\n", a[4095], status);
  return 0;
}
// CHECK: START
// CHECK-DAG: BGN loop 4096
// CHECK-DAG: {{\|a}}
// CHECK: END program
// CHILD-NOT: scratch
// CHILD-NOT: BGN loop 300
