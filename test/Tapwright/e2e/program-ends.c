// A C program that ends through errx, or through pthread_exit in main, keeps
// a complete profile: both end the program, so __qv_finalize runs first.
// RUN: rm -rf %t && mkdir -p %t/errx %t/pthread %t/omit-errx %t/omit-pthread
// RUN: %clang -g -O0 %s -o %t/plain -lpthread
// RUN: %t/plain errx > %t/plain.errx.out 2> /dev/null
// RUN: %t/plain > %t/plain.pthread.out
// RUN: env QV_BUILD=%qvbuild %python %qvroot/tools/quorvex.py profile -o %t/errx %s -- errx > %t/errx.out 2> /dev/null
// RUN: grep -v '^Dependence file: ' %t/errx.out | diff %t/plain.errx.out -
// RUN: FileCheck %s < %t/errx/program-ends_dep.txt
// RUN: env QV_BUILD=%qvbuild %python %qvroot/tools/quorvex.py profile -o %t/pthread %s > %t/pthread.out
// RUN: grep -v '^Dependence file: ' %t/pthread.out | diff %t/plain.pthread.out -
// RUN: FileCheck %s --check-prefix=PTHREAD < %t/pthread/program-ends_dep.txt
#include <err.h>
#include <pthread.h>
#include <stdio.h>
#include <string.h>

int main(int argc, char **argv) {
  int sum = 0;
  for (int i = 0; i < 4; i++)
    sum += i;
  printf("%d\n", sum);
  if (argc > 1 && strcmp(argv[1], "errx") == 0)
    errx(0, "done");
  pthread_exit(0);
}

// CHECK: START 1:18
// CHECK-DAG: {{^}}1:20 BGN loop 4{{$}}
// CHECK-DAG: {{^}}1:22 END loop{{$}}
// CHECK-DAG: {{^}}1:21 NOM  RAW 1:19|sum RAW 1:20|i RAW 1:21|sum WAR 1:21|sum{{$}}
// CHECK: {{^}}1:24 END program{{$}}

// PTHREAD: START 1:18
// PTHREAD-DAG: {{^}}1:20 BGN loop 4{{$}}
// PTHREAD-DAG: {{^}}1:22 END loop{{$}}
// PTHREAD-DAG: {{^}}1:21 NOM  RAW 1:19|sum RAW 1:20|i RAW 1:21|sum WAR 1:21|sum{{$}}
// PTHREAD: {{^}}1:25 END program{{$}}

// With --omit the table is merged before either end as well.
// RUN: env QV_BUILD=%qvbuild %python %qvroot/tools/quorvex.py profile --omit -o %t/omit-errx %s -- errx > /dev/null 2>&1
// RUN: FileCheck %s --check-prefix=OMIT-ERRX < %t/omit-errx/program-ends_dep.txt
// RUN: env QV_BUILD=%qvbuild %python %qvroot/tools/quorvex.py profile --omit -o %t/omit-pthread %s > /dev/null 2>&1
// RUN: FileCheck %s --check-prefix=OMIT-PTHREAD < %t/omit-pthread/program-ends_dep.txt
// OMIT-ERRX: START 1:18
// OMIT-ERRX-DAG: {{^}}1:20 BGN loop 4{{$}}
// OMIT-ERRX: {{^}}1:24 END program{{$}}

// OMIT-PTHREAD: START 1:18
// OMIT-PTHREAD-DAG: {{^}}1:20 BGN loop 4{{$}}
// OMIT-PTHREAD: {{^}}1:25 END program{{$}}
