// A program whose second thread runs instrumented code: the runtime warns
// once, ignores that thread's calls and profiles the first thread completely,
// and the program prints what its plain build prints (the runtime suite also
// runs under ThreadSanitizer, which fails on any race of the two threads).
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clang -g -O0 %s -o %t.dir/plain -lpthread && %t.dir/plain > %t.dir/plain.out
// RUN: %clang %cflags -c %s -o %t.dir/prog.bc
// RUN: %opt -load %tapwright -Quorvex %t.dir/prog.bc -o %t.dir/inst.bc
// RUN: %clang %sanflags %t.dir/inst.bc -o %t.dir/prog %rtlink
// RUN: echo USE_PERFECT=1 > %t.dir/qv.conf
// RUN: %t.dir/prog > %t.dir/prog.out 2> %t.dir/prog.err
// RUN: diff %t.dir/plain.out %t.dir/prog.out
// RUN: FileCheck --check-prefix=ERR --match-full-lines %s < %t.dir/prog.err
// RUN: sort %t.dir/prog_dep.txt > %t.dir/prog.sorted
// The sorted file is the first thread's whole profile (exact, so that no
// slot shared by chance adds a dependence), and nothing of the second
// thread's function (lines 28 to 35).
// RUN: FileCheck --check-prefix=DEP --match-full-lines --strict-whitespace %s < %t.dir/prog.sorted
#include <pthread.h>
#include <stdio.h>

#define N 20000

static long shared_sum;
static int second[N];

// The second thread: its calls are all ignored, its function entry first.
static void *work(void *arg) {
  long s = 0;
  for (int i = 0; i < N; i++)
    second[i] = i;
  for (int i = 0; i < N; i++)
    s += second[i];
  shared_sum = s;
  return arg;
}

int main(void) {
  static int first[N];
  long total = 0;
  pthread_t t;
  pthread_create(&t, 0, work, 0);
  for (int i = 0; i < N; i++)
    first[i] = i;
  for (int i = 0; i < N; i++)
    total += first[i];
  pthread_join(t, 0);
  printf("%ld %ld\n", total, shared_sum);
  return 0;
}

// ERR:instrumented code ran on a second thread: only the first thread is profiled
// ERR-NOT:{{.}}

// DEP-NOT:{{.*}}1:{{(2[8-9]|3[0-5])[ |]}}
// DEP:1:38 NOM  INIT *|retval
// DEP-NEXT:1:40 NOM  INIT *|total
// DEP-NEXT:1:43 BGN loop 20000
// DEP-NEXT:1:43 NOM  INIT *|i RAW 1:43|i WAR 1:43|i
// DEP-NEXT:1:44 NOM  INIT *|main.first[i] RAW 1:43|i
// DEP-NEXT:1:45 BGN loop 20000
// DEP-NEXT:1:45 END loop
// DEP-NEXT:1:45 NOM  INIT *|i1 RAW 1:45|i1 WAR 1:45|i1
// DEP-NEXT:1:46 NOM  RAW 1:40|total RAW 1:44|main.first[i1] RAW 1:45|i1 RAW 1:46|total WAR 1:46|total
// DEP-NEXT:1:47 END loop
// DEP-NEXT:1:48 NOM  RAW 1:46|total
// DEP-NEXT:1:49 END program
// DEP-NEXT:START 1:38
// DEP-NOT:{{.}}
