// The executable's path is exactly the bytes that readlink returned (the
// buffer behind them is not zero-terminated), read whole, with room for
// 4095 bytes, both for the qv.conf directory and for the dependence file. A path without "/" is its own directory, so qv.conf is looked up
// as "<path>/qv.conf" and the dependence file is "<path>_dep.txt", both
// relative to the working directory here.
// RUN: rm -rf %t.dir && mkdir -p %t.dir/work/confdir
// RUN: %clang %sanflags -g -O0 -I %S/Inputs %s %rtlink -o %t.dir/exepath
// RUN: printf 'QV_DEBUG=1\nNUM_WORKERS=2\n' > %t.dir/work/confdir/qv.conf
// RUN: cd %t.dir/work && %t.dir/exepath > %t.dir/stdout
// RUN: FileCheck --match-full-lines --strict-whitespace %s < %t.dir/stdout
// RUN: FileCheck --match-full-lines --strict-whitespace --check-prefix=FILE %s < %t.dir/work/confdir_dep.txt
// RUN: not ls %t.dir/exepath_dep.txt

#include "entry_points.h"

#include <stdio.h>
#include <string.h>
#include <unistd.h>

static size_t sizes[8];
static int calls;

// The program's own readlink takes precedence over the C library's.
ssize_t readlink(const char *path, char *buf, size_t size) {
  if (strcmp(path, "/proc/self/exe") == 0 && calls < 8)
    sizes[calls++] = size;
  memset(buf, 'X', size); // no zero byte anywhere in the buffer
  memcpy(buf, "confdir", 7);
  return 7;
}

int main(void) {
  int x;
  __qv_func_entry(L(1), 1);
  __qv_write(L(2), ADDR(&x), "x");
  __qv_finalize(L(3));
  printf("readlink calls:");
  for (int i = 0; i < calls; ++i)
    printf(" %zu", sizes[i]);
  printf("\n");
  return 0;
}
// CHECK:num_workers  = 2
// CHECK:thread 1 exits... {{$}}
// CHECK:readlink calls: 4095 4095

// FILE:START 1:1
// FILE-NEXT:1:2 NOM  INIT *|x
// FILE-NEXT:1:3 END program
