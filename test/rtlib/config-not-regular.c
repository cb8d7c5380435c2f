// qv.conf is read only when it is a regular file, also through a symbolic
// link. A FIFO would block the program until a writer came, and a device
// such as /dev/zero never ends a line: both are passed over like a file that
// cannot be opened, so the run keeps its defaults and completes its file.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clang %sanflags -g -O0 -I %S/Inputs %S/Inputs/one-write.c %rtlink -o %t.dir/prog
//
// RUN: mkfifo %t.dir/qv.conf
// RUN: %t.dir/prog > %t.dir/out
// RUN: count 0 < %t.dir/out
// RUN: FileCheck --match-full-lines --check-prefix=FILE %s < %t.dir/prog_dep.txt
//
// RUN: rm %t.dir/qv.conf && ln -s /dev/zero %t.dir/qv.conf
// RUN: %t.dir/prog > %t.dir/out
// RUN: count 0 < %t.dir/out
// RUN: FileCheck --match-full-lines --check-prefix=FILE %s < %t.dir/prog_dep.txt
//
// A directory is no file of settings either.
// RUN: rm %t.dir/qv.conf && mkdir %t.dir/qv.conf
// RUN: %t.dir/prog > %t.dir/out
// RUN: count 0 < %t.dir/out
// RUN: FileCheck --match-full-lines --check-prefix=FILE %s < %t.dir/prog_dep.txt
//
// A link to a regular file is read.
// RUN: rmdir %t.dir/qv.conf && printf 'QV_DEBUG=1\nNUM_WORKERS=2\n' > %t.dir/real.conf
// RUN: ln -s real.conf %t.dir/qv.conf
// RUN: %t.dir/prog > %t.dir/out
// RUN: FileCheck --check-prefix=LINKED %s < %t.dir/out
// RUN: FileCheck --match-full-lines --check-prefix=FILE %s < %t.dir/prog_dep.txt

// FILE:START 1:1
// FILE-NEXT:1:2 NOM  INIT *|x
// FILE-NEXT:1:3 END program

// LINKED:num_workers  = 2
