// A file mapping that gives no function of the module a file id switches the
// instrumentation off; one warning names the mapping. A mapping that lists
// the file, or none at all, gives no warning.
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/prog.c && cd %t
// RUN: %clang %cflags -c prog.c -o prog.bc
// RUN: %python -c 'import os; print("3\t" + os.path.realpath("prog.c"))' > listed.map
// RUN: %python -c 'import os, sys; sys.stdout.write("3\t" + os.path.realpath("prog.c") + "\r\n")' > crlf.map
// RUN: printf '3\t/nowhere/prog.c\n' > other.map
//
// RUN: %opt -load %tapwright -Quorvex -fm-path=listed.map prog.bc -S -o listed.ll 2> listed.err
// RUN: FileCheck --check-prefix=LISTED %s < listed.ll
// RUN: count 0 < listed.err
// RUN: %opt -load %tapwright -Quorvex prog.bc -o /dev/null 2> nomap.err
// RUN: count 0 < nomap.err
// RUN: %opt -load %tapwright -Quorvex -fm-path=absent.map prog.bc -o /dev/null 2> absent.err
// RUN: count 0 < absent.err
//
// RUN: %opt -load %tapwright -Quorvex -fm-path=crlf.map prog.bc -S -o crlf.ll 2> crlf.err
// RUN: FileCheck --check-prefix=WARN -DMAP=crlf.map %s < crlf.err
// RUN: FileCheck --check-prefix=NONE %s < crlf.ll
// RUN: %opt -load %tapwright -Quorvex -fm-path=other.map prog.bc -S -o other.ll 2> other.err
// RUN: FileCheck --check-prefix=WARN -DMAP=other.map %s < other.err
// RUN: FileCheck --check-prefix=NONE %s < other.ll

int twice(int x) { return 2 * x; }

int main(void) { return twice(1); }

// LISTED: call void @__qv_func_entry(i32 [[#49152+25]], i32 0)

// WARN: WARNING: the file mapping [[MAP]] gives no function of the module a file id: nothing is instrumented.
// WARN-NOT: WARNING

// NONE-NOT: call void @__qv_
