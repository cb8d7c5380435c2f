#include <cstdio>
#include <stdexcept>

struct Registry {
  int entries;
  Registry() : entries(0) { entries += 10; }
};

Registry registry;

int checked_div(int a, int b) {
  if (b == 0)
    throw std::invalid_argument("division by zero");
  return a / b;
}

int main() {
  int ok = 0, failed = 0;
  for (int b = -2; b <= 2; b++) {
    try {
      ok += checked_div(12, b);
    } catch (const std::invalid_argument &e) {
      failed++;
      std::printf("caught: %s\n", e.what());
    }
  }
  std::printf("%d %d %d\n", ok, failed, registry.entries);
  return 0;
}

// C++ exceptions (invokes, landing pads) and a global object whose
// constructor runs before main.
// RUN: rm -rf %t && mkdir -p %t
// RUN: %clangxx -g -O0 %s -o %t/plain && %t/plain > %t/plain.out
// RUN: env QV_BUILD=%qvbuild %python %qvroot/tools/quorvex.py profile -o %t %s > %t/profile.out
// RUN: grep -v '^Dependence file: ' %t/profile.out | diff %t/plain.out -
// RUN: FileCheck %s < %t/exceptions_dep.txt

// The constructor's entry starts the runtime before main; main's own entry
// then writes START and is recorded as entered from the constructor's exit.
// CHECK: {{^}}START 1:17{{$}}
// CHECK-DAG: {{^}}1:19 BGN loop 5{{$}}
// CHECK-DAG: {{^}}1:27 END loop{{$}}
// CHECK-DAG: {{^}}1:21 BGN func 1:11{{$}}
// CHECK-DAG: {{^}}1:6 BGN func 1:17{{$}}
// CHECK: {{^}}1:6 END func{{$}}
// CHECK-NEXT: {{^}}1:14 END func{{$}}
// The reduction over the iterations that did not throw, the handler's
// count, and the member written by the constructor before main.
// CHECK-DAG: {{^}}1:21 NOM  RAW 1:18|ok RAW 1:19|b RAW 1:21|ok WAR 1:21|ok{{$}}
// CHECK-DAG: {{^}}1:23 NOM  RAW 1:18|failed WAR 1:23|failed{{$}}
// CHECK-DAG: {{^}}1:6 NOM  INIT *|this INIT *|this.entries RAW 1:6|this.entries WAR 1:6|this.entries{{$}}
// CHECK-DAG: {{^}}1:27 NOM  RAW 1:21|ok RAW 1:23|failed RAW 1:6|registry.entries{{$}}
// CHECK: {{^}}1:28 END program{{$}}
