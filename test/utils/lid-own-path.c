// A function whose file does not resolve gets file id 0; its instructions
// are then looked up by their own debug path, unresolved and without the
// leading "./", and the id found serves the rest of the function.
//
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/own.c && cd %t
// RUN: %clang %cflags -fdebug-compilation-dir=/qv-none/src -c ./own.c -o own.bc
// RUN: printf '3\t/qv-none/src/own.c\n' > listed
// RUN: printf '3\t/qv-none/src/./own.c\n4\t/qv-none/src/other.c\n' > unlisted
// RUN: %opt -load %qvbuild/lib/QvUtilDump.so -qvutil-dump -disable-output -fm-path=listed own.bc | FileCheck %s --check-prefix=LISTED
// RUN: %opt -load %qvbuild/lib/QvUtilDump.so -qvutil-dump -disable-output -fm-path=unlisted own.bc | FileCheck %s --check-prefix=UNLISTED

int copy(int x) {
  int y = x;
  return y;
}
// Before the first instruction with a location nothing is looked up.
// LISTED-LABEL: define copy file=0
// LISTED-NEXT: alloca 0 * file=0 name=x
// LISTED-NEXT: alloca 0 * file=0 name=y
// LISTED-NEXT: store 0 * file=0 name=x
// LISTED-NEXT: load [[#49152+13]] 3:13 file=3 name=x
// LISTED-NEXT: store [[#49152+13]] 3:13 file=3 name=y
// LISTED-NEXT: load [[#49152+14]] 3:14 file=3 name=y
// LISTED-NEXT: ret [[#49152+14]] 3:14 file=3 name=!
// Not listed: -1 for each instruction with a location, looked up each time.
// UNLISTED-LABEL: define copy file=0
// UNLISTED-NEXT: alloca 0 * file=0 name=x
// UNLISTED-NEXT: alloca 0 * file=0 name=y
// UNLISTED-NEXT: store 0 * file=0 name=x
// UNLISTED-NEXT: load -1 -1:-1 file=0 name=x
// UNLISTED-NEXT: store -1 -1:-1 file=0 name=y
// UNLISTED-NEXT: load -1 -1:-1 file=0 name=y
// UNLISTED-NEXT: ret -1 -1:-1 file=0 name=!

// Each function starts from its own file id again.
int twice(int v) { return v * 2; }
// LISTED-LABEL: define twice file=0
// LISTED-NEXT: alloca 0 * file=0 name=v
// LISTED-NEXT: store 0 * file=0 name=v
// LISTED-NEXT: load [[#49152+@LINE-4]] 3:[[#@LINE-4]] file=3 name=v
