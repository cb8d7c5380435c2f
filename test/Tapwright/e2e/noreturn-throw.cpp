// A function that does not return but throws is a call like any other: the
// program catches its exception and goes on, and so does the profile.
// RUN: rm -rf %t && mkdir -p %t
// RUN: %clangxx -g -O0 %s -o %t/plain && %t/plain > %t/plain.out
// RUN: env QV_BUILD=%qvbuild %python %qvroot/tools/quorvex.py profile -o %t %s > %t/profile.out
// RUN: grep -v '^Dependence file: ' %t/profile.out | diff %t/plain.out -
// RUN: FileCheck %s < %t/noreturn-throw_dep.txt
#include <cstdio>
#include <stdexcept>

[[noreturn]] void fail(int i) { throw std::runtime_error("odd"); }

int main() {
  int bad = 0, sum = 0;
  for (int i = 0; i < 6; i++) {
    try {
      if (i % 2)
        fail(i);
      sum += i;
    } catch (const std::runtime_error &) {
      bad++;
    }
  }
  std::printf("%d %d\n", sum, bad);
  return 0;
}

// All six iterations, three calls of fail, the handler's count, and the end
// at main's return.
// CHECK: START 1:13
// CHECK-DAG: {{^}}1:15 BGN loop 6{{$}}
// CHECK-DAG: {{^}}1:18 BGN func 1:11{{$}}
// CHECK-DAG: {{^}}1:21 NOM  RAW 1:14|bad RAW 1:21|bad WAR 1:21|bad{{$}}
// CHECK-DAG: {{^}}1:24 NOM  RAW 1:19|sum RAW 1:21|bad{{$}}
// CHECK: {{^}}1:25 END program{{$}}
