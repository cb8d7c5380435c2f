// The exit handler that completes the file of a program leaving without
// __qv_finalize is registered at start-up: what the program registers later
// (an atexit handler, the destructor of a local static) runs before it and
// is profiled, and the file ends at the last line of that code; a global
// constructed before start-up is destroyed after it, with the standard
// streams still working, and is no longer profiled.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clangxx -g -O0 %s -o %t.dir/plain && %t.dir/plain > %t.dir/plain.out
// RUN: %clangxx %cflags -c %s -o %t.dir/prog.bc
// RUN: %opt -load %tapwright -Quorvex %t.dir/prog.bc -o %t.dir/inst.bc
// RUN: %clangxx %sanflags %t.dir/inst.bc -o %t.dir/prog %rtlink
// RUN: %t.dir/prog > %t.dir/prog.out
// RUN: diff %t.dir/plain.out %t.dir/prog.out
// RUN: FileCheck --check-prefix=OUT %s < %t.dir/prog.out
// RUN: FileCheck %s < %t.dir/prog_dep.txt

#include <cstdio>
#include <cstdlib>
#include <iostream>

static int counter;

// The destructor is entered once while the runtime runs, for the local
// static, from the call that left; its write of counter follows only main's
// (the global's destruction, after the handler's write, is not recorded).
struct Noisy {
  const char *name;
  ~Noisy() {
    // CHECK-DAG: {{^}}1:[[#DTOR:@LINE+1]] NOM  RAW 1:[[#MAIN:]]|_ZL7counter WAR 1:[[#@LINE+1]]|_ZL7counter{{$}}
    counter += 1;
    std::cout << "destroyed " << name << " " << counter << std::endl;
  }
};
// OUT: destroyed late 101
// OUT-NEXT: handler 111
// OUT-NEXT: destroyed early 112

Noisy early{"early"};

// The handler runs after that destructor and is recorded; the file ends at
// its last line.
static void registered() {
  // CHECK-DAG: {{^}}1:[[#@LINE+1]] NOM  RAW 1:[[#DTOR]]|_ZL7counter WAR 1:[[#@LINE+1]]|_ZL7counter{{$}}
  counter += 10;
  std::printf("handler %d\n", counter);
  // CHECK-DAG: {{^}}1:[[#END:@LINE+1]] END func{{$}}
}

static void (*volatile quit)(int) = std::exit;

static Noisy &late() {
  static Noisy n{"late"};
  return n;
}

int main() {
  std::atexit(registered);
  late();
  // CHECK-DAG: {{^}}1:[[#MAIN]] NOM  INIT *|_ZL7counter{{$}}
  counter += 100;
  // CHECK-DAG: {{^}}1:[[#@LINE+1]] BGN func 1:[[#DTOR-2]]{{$}}
  quit(0);
}
// CHECK: {{^}}1:[[#END]] END program{{$}}
// CHECK-NOT: END program
