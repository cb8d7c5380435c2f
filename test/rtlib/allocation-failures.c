// Settings that pass the checks but size the runtime's own state beyond the
// memory available end the run at start-up with one message and status 1,
// whether the application thread allocates it (the chunks, the per-worker
// arrays) or each worker (its signatures). The address space is limited to
// 1 GiB so that the allocations fail on any machine; the sanitizers need
// more address space than that for themselves.
// UNSUPPORTED: thread-sanitizer, address-sanitizer
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clang -g -O0 -I %S/Inputs %S/Inputs/one-write.c %rtlink -o %t.dir/prog
//
// RUN: echo CHUNK_SIZE=2147483647 > %t.dir/qv.conf
// RUN: %python %S/Inputs/expect_status.py 1 %python %S/Inputs/run_limited.py 1024 %t.dir/prog > %t.dir/out 2> %t.dir/err
// RUN: FileCheck --match-full-lines %s < %t.dir/err
// RUN: count 0 < %t.dir/out
//
// RUN: echo NUM_WORKERS=2147483647 > %t.dir/qv.conf
// RUN: %python %S/Inputs/expect_status.py 1 %python %S/Inputs/run_limited.py 1024 %t.dir/prog > %t.dir/out 2> %t.dir/err
// RUN: FileCheck --match-full-lines %s < %t.dir/err
// RUN: count 0 < %t.dir/out
//
// Two signatures of 2 GiB for each of the three workers: the first worker
// that fails reports, the others stay silent.
// RUN: printf 'SIG_ELEM_BIT=8\nSIG_NUM_ELEM=2147483647\n' > %t.dir/qv.conf
// RUN: %python %S/Inputs/expect_status.py 1 %python %S/Inputs/run_limited.py 1024 %t.dir/prog > %t.dir/out 2> %t.dir/err
// RUN: FileCheck --match-full-lines %s < %t.dir/err
//
// CHECK:Cannot allocate the runtime's memory: CHUNK_SIZE, NUM_WORKERS or the signature (SIG_NUM_ELEM, SIG_ELEM_BIT) may be too large.
// CHECK-NOT:{{.}}

