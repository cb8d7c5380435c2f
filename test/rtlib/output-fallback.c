// When /proc/self/exe cannot be read, the dependence file is "Output.txt"
// in the working directory (and qv.conf is looked up as "/qv.conf").
// RUN: rm -rf %t.dir && mkdir -p %t.dir/work
// RUN: %clang %sanflags -g -O0 -I %S/Inputs %s %S/Inputs/one-write.c %rtlink -o %t.dir/fallback
// RUN: cd %t.dir/work && %t.dir/fallback
// RUN: not ls %t.dir/fallback_dep.txt
// RUN: FileCheck --match-full-lines --strict-whitespace %s < %t.dir/work/Output.txt

#include <errno.h>
#include <unistd.h>

// The program's own readlink takes precedence over the C library's.
ssize_t readlink(const char *path, char *buf, size_t size) {
  (void)path;
  (void)buf;
  (void)size;
  errno = EACCES;
  return -1;
}

// CHECK:START 1:1
// CHECK-NEXT:1:2 NOM  INIT *|x
// CHECK-NEXT:1:3 END program
