// Enough accesses to fill many chunks and the workers' bounded queues: the
// same dependences for every chunk size (1 queues each access at once, 70000
// exceeds 16 bits), worker count and shadow memory.
// 60000 ints span fewer than 270000 slots, so the signature has no collision.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clang %sanflags -g -O0 -I %S/Inputs %s %rtlink -o %t.dir/chunks
// RUN: %t.dir/chunks
// RUN: FileCheck --match-full-lines --strict-whitespace %s < %t.dir/chunks_dep.txt
// RUN: count 5 < %t.dir/chunks_dep.txt
// RUN: sort %t.dir/chunks_dep.txt > %t.dir/default.txt
// RUN: echo CHUNK_SIZE=1 > %t.dir/qv.conf
// RUN: %t.dir/chunks && sort %t.dir/chunks_dep.txt | diff %t.dir/default.txt -
// RUN: echo CHUNK_SIZE=70000 > %t.dir/qv.conf
// RUN: %t.dir/chunks && sort %t.dir/chunks_dep.txt | diff %t.dir/default.txt -
// RUN: printf 'NUM_WORKERS=1\nCHUNK_SIZE=7\n' > %t.dir/qv.conf
// RUN: %t.dir/chunks && sort %t.dir/chunks_dep.txt | diff %t.dir/default.txt -
// RUN: printf 'NUM_WORKERS=16\nCHUNK_SIZE=3\n' > %t.dir/qv.conf
// RUN: %t.dir/chunks && sort %t.dir/chunks_dep.txt | diff %t.dir/default.txt -
// RUN: echo USE_PERFECT=1 > %t.dir/qv.conf
// RUN: %t.dir/chunks && sort %t.dir/chunks_dep.txt | diff %t.dir/default.txt -

#include "entry_points.h"

#define N 60000
static int a[N];

int main(void) {
  __qv_func_entry(L(10), 1);
  for (int i = 0; i < N; ++i)
    __qv_write(L(50), ADDR(&a[i]), "a");
  for (int i = 0; i < N; ++i)
    __qv_read(L(51), ADDR(&a[i]), "a");
  for (int i = 0; i < N; ++i)
    __qv_write(L(52), ADDR(&a[i]), "a");
  __qv_finalize(L(60));
  return 0;
}
// CHECK:START 1:10
// CHECK-DAG:1:50 NOM  INIT *|a
// CHECK-DAG:1:51 NOM  RAW 1:50|a
// CHECK-DAG:1:52 NOM  WAR 1:51|a
// CHECK:1:60 END program
