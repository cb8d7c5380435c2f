// An executable whose path is longer than 1023 bytes reads the qv.conf
// beside itself, as it writes its dependence file beside itself: the whole
// path is used for both.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clang %sanflags -g -O0 -I %S/Inputs %S/Inputs/one-write.c %rtlink -o %t.dir/deep
// RUN: printf 'QV_DEBUG=1\nNUM_WORKERS=2\n' > %t.dir/qv.conf
// RUN: %python %S/Inputs/run_deep.py %t.dir/deep %t.dir/qv.conf 1500 > %t.dir/stdout.1500
// RUN: FileCheck --match-full-lines --strict-whitespace %s < %t.dir/stdout.1500
// RUN: FileCheck --match-full-lines --strict-whitespace --check-prefix=FILE %s < %t.dir/deep_deep_dep.txt
// RUN: %python %S/Inputs/run_deep.py %t.dir/deep %t.dir/qv.conf 4000 > %t.dir/stdout.4000
// RUN: FileCheck --match-full-lines --strict-whitespace %s < %t.dir/stdout.4000
// RUN: FileCheck --match-full-lines --strict-whitespace --check-prefix=FILE %s < %t.dir/deep_deep_dep.txt

// The program is Inputs/one-write.c.
// CHECK:num_workers  = 2
// CHECK:thread 1 exits... {{$}}
// CHECK-NOT:thread 2 exits... {{$}}

// FILE:START 1:1
// FILE-NEXT:1:2 NOM  INIT *|x
// FILE-NEXT:1:3 END program
