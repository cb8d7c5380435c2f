// Start-up, finalisation and the terminated state: every entry point after
// __qv_finalize is ignored and a second __qv_finalize changes nothing. With
// QV_DEBUG (defaults otherwise) the diagnostics go to standard output.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clang %sanflags -g -O0 -I %S/Inputs %s %rtlink -o %t.dir/life
// RUN: %t.dir/life | count 0
// RUN: FileCheck --match-full-lines --strict-whitespace --check-prefix=FILE %s < %t.dir/life_dep.txt
// RUN: count 4 < %t.dir/life_dep.txt
// RUN: echo QV_DEBUG=1 > %t.dir/qv.conf
// RUN: %t.dir/life > %t.dir/stdout
// RUN: FileCheck --match-full-lines --strict-whitespace --check-prefix=DEBUG %s < %t.dir/stdout
// RUN: FileCheck --match-full-lines --strict-whitespace --check-prefix=FILE %s < %t.dir/life_dep.txt

#include "entry_points.h"

int main(void) {
  int x;
  __qv_func_entry(L(10), 1);
  __qv_write(L(3), ADDR(&x), "x");
  __qv_read(L(4), ADDR(&x), "x");
  __qv_finalize(L(18));

  __qv_read(L(5), ADDR(&x), "x");
  __qv_write(L(6), ADDR(&x), "x");
  __qv_alloca(L(7), ADDR(&x), "x");
  __qv_func_entry(L(10), 1);
  __qv_finalize(L(20));
  return 0;
}
// FILE:START 1:10
// FILE-DAG:1:3 NOM  INIT *|x
// FILE-DAG:1:4 NOM  RAW 1:3|x
// FILE:1:18 END program

// DEBUG:sig_elem_bit = 24
// DEBUG-NEXT:sig_num_elem = 270000
// DEBUG-NEXT:sig_num_hash = 2
// DEBUG-NEXT:num_workers  = 3
// DEBUG-NEXT:chunk_size   = 500
// DEBUG-NEXT:QV initialized at LID 16394
// DEBUG:instStore at encoded LID 16387 and addr {{[0-9a-f]+}}
// DEBUG-NEXT:instLoad at encoded LID 16388 and addr {{[0-9a-f]+}}
// Finalisation closes the entry function without recording its exit.
// DEBUG-NEXT:Exiting fucntion LID 16402
// DEBUG-NEXT:Function stack level = -1
// DEBUG-NEXT:Program terminates at LID 16402, clearing up
// DEBUG-NEXT:BEGIN: finalize parallelization... {{$}}
// The workers analyse the final chunks while the chunks still queued are
// counted, one line per worker: the chunk of x, if not yet taken, or none.
// DEBUG-DAG:{{[01]}}
// DEBUG-DAG:{{[01]}}
// DEBUG-DAG:{{[01]}}
// DEBUG-DAG:inserted dep [1:3, INIT, *] into deps (1)
// DEBUG-DAG:inserted dep [1:4, RAW, 1:3] into deps (2)
// DEBUG-DAG:thread 0 exits... {{$}}
// DEBUG-DAG:thread 1 exits... {{$}}
// DEBUG-DAG:thread 2 exits... {{$}}
// DEBUG:END: finalize parallelization... {{$}}
// DEBUG-NEXT:Program terminated.
// DEBUG-NEXT:__qv_read() is not executed since target program has returned from main().
// DEBUG-NEXT:__qv_write() is not executed since target program has returned from main().
// DEBUG-NEXT:__qv_write() is not executed since target program has returned from main().
// DEBUG-NEXT:Entering function LID 16394 but target program has returned from main(). Destructors?
// DEBUG-NEXT:__qv_finalize() has been called before. Doing nothing this time to avoid double free.
// DEBUG-NOT:{{.}}
