// Two plug-ins that both link Helpkit load into one opt run: -fm-path is
// registered once, and both passes read the same mapping.
//
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/once.c && cd %t
// RUN: %clang %cflags -c once.c -o once.bc
// RUN: %python -c 'import os; print("5\t" + os.path.realpath("once.c"))' > map
// RUN: %opt -load %qvbuild/lib/QvUtilDump.so -load %qvbuild/lib/QvFileIDs.so -qvutil-dump -qvutil-fileids -fm-path=map -disable-output once.bc 2>&1 | FileCheck %s
// RUN: %opt -load %qvbuild/lib/QvFileIDs.so -load %qvbuild/lib/QvUtilDump.so -help-hidden 2>&1 | FileCheck %s --check-prefix=HELP
// RUN: %opt -load %qvbuild/lib/QvFileIDs.so -help 2>&1 | FileCheck %s --check-prefix=VISIBLE

int one(void) { return 1; }
// CHECK-NOT: registered more than once
// CHECK: define one file=5
// CHECK-NEXT: ret [[#81920+@LINE-3]] 5:[[#@LINE-3]] file=5
// CHECK: fileids one fm-path=map file=5

// HELP: -fm-path=<string>{{ +}}- Specify file mapping location
// VISIBLE-NOT: -fm-path
