// Dependences are told apart by the name pointer, not its text: the same
// lines with two name strings are two Deps in allDeps, and a repeated one is
// held once. The text set of the file then collapses the two equal texts.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clangxx %sanflags -g -O0 -I %S/Inputs -I %rtinclude -I %qvinclude %s %rtlink -o %t.dir/names
// RUN: %t.dir/names | FileCheck %s

#include "Runtime.h"
#include "Workers.h"
#include "entry_points.h"

#include <cstdio>

static char nameA[] = "v";
static char nameB[] = "v";

int main() {
  int v;
  __qv_func_entry(L(1), 1);
  __qv_write(L(2), ADDR(&v), nameA);
  for (int i = 0; i < 3; ++i) {
    __qv_read(L(3), ADDR(&v), nameA);
    __qv_read(L(3), ADDR(&v), nameB);
  }
  // Stop the workers the way finalisation does and look at what they merged.
  __qv::finalizeParallelization();
  std::printf("deps of 1:3: %zu\n", (*__qv::allDeps)[L(3)]->size());
  // CHECK: deps of 1:3: 2
  __qv::generateStringDepMap();
  std::printf("texts of 1:3: %zu\n", (*__qv::outPutDeps)["1:3"].size());
  // CHECK: texts of 1:3: 1
  // The workers are gone: the exit handler must not finalise again.
  __qv::targetTerminated = true;
  return 0;
}
