// A dependence file that cannot be written is a failed run: the message
// names the reason, the status is not 0, and what the program printed is
// kept.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clang %sanflags -g -O0 -I %S/Inputs %s %rtlink -o %t.dir/prog
//
// A full disk: already the START line fails, at start-up.
// RUN: ln -s /dev/full %t.dir/prog_dep.txt
// RUN: not %t.dir/prog > %t.dir/out 2> %t.dir/err
// RUN: FileCheck --match-full-lines --check-prefix=FULL %s < %t.dir/err
// RUN: count 0 < %t.dir/out
// FULL:Cannot write the dependence file: No space left on device
// FULL-NOT:{{.}}
//
// A file size limit of 64 bytes lets the START line through and stops
// finalisation, from main's __qv_finalize ...
// RUN: rm %t.dir/prog_dep.txt
// RUN: not %python %S/Inputs/run_file_limited.py 64 %t.dir/prog > %t.dir/out 2> %t.dir/err
// RUN: FileCheck --match-full-lines --check-prefix=LIMIT %s < %t.dir/err
// RUN: FileCheck --match-full-lines --check-prefix=OUT %s < %t.dir/out
// RUN: FileCheck --match-full-lines --check-prefix=START %s < %t.dir/prog_dep.txt
// LIMIT:Cannot write the dependence file: File too large
// LIMIT-NOT:{{.}}
// OUT:accesses recorded
// START:START 1:1
//
// ... and from the exit handler that completes the file of a program that
// leaves without __qv_finalize.
// RUN: not %python %S/Inputs/run_file_limited.py 64 %t.dir/prog exit > %t.dir/out 2> %t.dir/err
// RUN: FileCheck --match-full-lines --check-prefix=LIMIT %s < %t.dir/err
// RUN: FileCheck --match-full-lines --check-prefix=OUT %s < %t.dir/out
// RUN: FileCheck --match-full-lines --check-prefix=START %s < %t.dir/prog_dep.txt
//
// Without the limit both complete the file and end with status 0.
// RUN: %t.dir/prog > %t.dir/out
// RUN: FileCheck --check-prefix=COMPLETE %s < %t.dir/prog_dep.txt
// RUN: %t.dir/prog exit > %t.dir/out
// RUN: FileCheck --check-prefix=COMPLETE %s < %t.dir/prog_dep.txt
// COMPLETE:1:3 END program

#include "entry_points.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int a[64];

int main(int argc, char **argv) {
  __qv_func_entry(L(1), 1);
  // One " NOM " line per sink line: far more than 64 bytes.
  for (int i = 0; i < 64; ++i)
    __qv_write(L(100 + i), ADDR(&a[i]), "a");
  __qv_read(L(3), ADDR(&a[0]), "a");
  printf("accesses recorded\n");
  if (argc > 1 && strcmp(argv[1], "exit") == 0)
    exit(0);
  __qv_finalize(L(3));
  return 0;
}
