// File ids and line identifiers of a module that clang builds from a file
// compiled by its relative name, under each kind of file-id mapping.
//
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/lid.c && cd %t
// RUN: %clang %cflags -c lid.c -o lid.bc
// RUN: %python -c 'import os; print("1\t/qv-none/b.c\n7\t" + os.path.realpath("lid.c"))' > map7
// RUN: %python -c 'import os; print("131072\t" + os.path.realpath("lid.c"))' > mapneg
// RUN: touch empty
// RUN: %opt -load %qvbuild/lib/QvUtilDump.so -qvutil-dump -disable-output -fm-path=map7 lid.bc | FileCheck %s --check-prefix=MAP7
// RUN: %opt -load %qvbuild/lib/QvUtilDump.so -qvutil-dump -disable-output lid.bc | FileCheck %s --check-prefix=NOMAP
// RUN: %opt -load %qvbuild/lib/QvUtilDump.so -qvutil-dump -disable-output -fm-path=absent lid.bc | FileCheck %s --check-prefix=NOMAP
// RUN: %opt -load %qvbuild/lib/QvUtilDump.so -qvutil-dump -disable-output -fm-path=empty lid.bc | FileCheck %s --check-prefix=EMPTY
// RUN: %opt -load %qvbuild/lib/QvUtilDump.so -qvutil-dump -disable-output -fm-path=mapneg lid.bc | FileCheck %s --check-prefix=NEG
//
// The function's path is resolved before the lookup: dot-dot components and
// symbolic links lead to the listed path.
// RUN: mkdir sub && ln -s lid.c %t/link.c
// RUN: cd sub && %clang %cflags -c ../lid.c -o ../dotdot.bc && cd ..
// RUN: %clang %cflags -c link.c -o link.bc
// RUN: %opt -load %qvbuild/lib/QvUtilDump.so -qvutil-dump -disable-output -fm-path=map7 dotdot.bc | FileCheck %s --check-prefix=MAP7
// RUN: %opt -load %qvbuild/lib/QvUtilDump.so -qvutil-dump -disable-output -fm-path=map7 link.bc | FileCheck %s --check-prefix=MAP7

int add(int x, int y) {
  // Allocas and parameter stores have no location: the declaration line.
  // MAP7-LABEL: define add file=7
  // MAP7-NEXT: alloca [[#114688+@LINE-3]] 7:[[#@LINE-3]] file=7 name=x
  // MAP7-NEXT: alloca [[#114688+@LINE-4]] 7:[[#@LINE-4]] file=7 name=y
  // MAP7-NEXT: store [[#114688+@LINE-5]] 7:[[#@LINE-5]] file=7 name=x
  // NOMAP-LABEL: define add file=1
  // NOMAP-NEXT: alloca [[#16384+@LINE-7]] 1:[[#@LINE-7]] file=1 name=x
  // With file id 0 an instruction without location has no LID, and the
  // caller's id stays 0 so that the next instruction looks up again.
  // EMPTY-LABEL: define add file=0
  // EMPTY-NEXT: alloca 0 * file=0 name=x
  // EMPTY-NEXT: alloca 0 * file=0 name=y
  // EMPTY-NEXT: store 0 * file=0 name=x
  // EMPTY-NEXT: store 0 * file=0 name=y
  // EMPTY-NEXT: load -1 -1:-1 file=0 name=x
  // EMPTY-NEXT: load -1 -1:-1 file=0 name=y
  return x + y;
  // MAP7: load [[#114688+@LINE-1]] 7:[[#@LINE-1]] file=7 name=x
  // MAP7: ret [[#114688+@LINE-2]] 7:[[#@LINE-2]] file=7 name=!
  // NOMAP: ret [[#16384+@LINE-3]] 1:[[#@LINE-3]] file=1 name=!
}

// Without debug information the function has file id 0 under a mapping, and
// with no source position its instructions get LID 0 under any file id.
__attribute__((nodebug)) int bare(int x) { return x; }
// MAP7-LABEL: define bare file=0
// MAP7-NEXT: alloca 0 * file=0 name=x
// MAP7-NEXT: store 0 * file=0 name=x
// MAP7-NEXT: load 0 * file=0 name=x
// MAP7-NEXT: ret 0 * file=0 name=!
// NOMAP-LABEL: define bare file=1
// NOMAP-NEXT: alloca 0 * file=1 name=x
// NOMAP-NEXT: store 0 * file=1 name=x
// NOMAP-NEXT: load 0 * file=1 name=x
// NOMAP-NEXT: ret 0 * file=1 name=!

// A line of 16384 or more runs into the file-id bits, and file ids from
// 131072 on make the LID negative.
#line 16384
int far(void) { return 0; }
// MAP7-LABEL: define far file=7
// MAP7-NEXT: ret 131072 8:0 file=7
// NOMAP-LABEL: define far file=1
// NOMAP-NEXT: ret 32768 2:0 file=1
// NEG-LABEL: define far file=131072
// NEG-NEXT: ret -2147467264

// A mapping that is no regular file counts as one that cannot be opened,
// without being opened: a FIFO (whose open would block), a device (read
// without end), a directory. A link to a regular mapping is read.
// RUN: mkfifo fifo && mkdir dir && ln -s map7 maplink
// RUN: %opt -load %qvbuild/lib/QvUtilDump.so -qvutil-dump -disable-output -fm-path=fifo lid.bc | FileCheck %s --check-prefix=NOMAP
// RUN: %opt -load %qvbuild/lib/QvUtilDump.so -qvutil-dump -disable-output -fm-path=/dev/zero lid.bc | FileCheck %s --check-prefix=NOMAP
// RUN: %opt -load %qvbuild/lib/QvUtilDump.so -qvutil-dump -disable-output -fm-path=dir lid.bc | FileCheck %s --check-prefix=NOMAP
// RUN: %opt -load %qvbuild/lib/QvUtilDump.so -qvutil-dump -disable-output -fm-path=maplink lid.bc | FileCheck %s --check-prefix=MAP7
