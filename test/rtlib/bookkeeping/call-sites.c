// Call-site attribution: through __qv_call, through a later access (of any
// of the four kinds) or exit, and through callbacks from code that is not
// instrumented; the loop and table entry points leave it alone; callee and
// exit lines in ascending order; a START line for every entry with isStart.
// RUN: %clang %sanflags -O0 -I %S/Inputs %s -o %t %rtlink
// RUN: %t
// RUN: grep -v '^START\|END program\|NOM\| loop' %t_dep.txt \
// RUN:   | env LC_ALL=C sort | FileCheck %s
// RUN: grep -v 'NOM' %t_dep.txt | FileCheck --check-prefix=ORDER %s

#include "bookkeeping.h"

static int data;

static void leaf(int32_t entry, int32_t exit) {
  __qv_func_entry(entry, 0);
  __qv_func_exit(exit, 0);
}

// An instrumented comparison function handed to code that is not.
static void callback(void) {
  __qv_func_entry(L(3), 0);
  __qv_read(L(4), ADDR(&data), "data");
  __qv_func_exit(L(5), 0);
}

// Not instrumented: reports nothing of its own.
static void plainDriver(void (*fn)(void)) {
  fn();
  fn();
}

int main(void) {
  __qv_func_entry(L(10), 1);

  // One pair of call site and entry line, however often it is entered.
  for (int i = 0; i < 1000; ++i) {
    __qv_call(L(20));
    leaf(L(40), L(41));
  }
  // One entry line from a second call site.
  __qv_call(L(21));
  leaf(L(40), L(41));

  // One site, several callees: written in ascending LID order (1:9 before
  // 1:10, -1:-1 first), not in entry or text order.
  __qv_call(L(22));
  leaf(L(10), L(11));
  __qv_call(L(22));
  leaf(-1, FL(2, 1));
  __qv_call(L(22));
  leaf(L(9), -1);

  // An access after the call report takes its place.
  __qv_call(L(23));
  __qv_write(L(24), ADDR(&data), "data");
  leaf(L(50), L(51));

  // Loop entry points, block announcements and table readers leave a
  // pending call site in place.
  __qv_call(L(25));
  __qv_loop_entry(L(26), 0);
  __qv_loop_exit(L(27), 0);
  __qv_report_bb(0);
  __qv_report_bb_pair(1, 1);
  __qv_add_bb_deps("0=1:1 INIT *|t");
  __qv_add_event_driven_deps("1=1:1 INIT *|u");
  __qv_add_static_deps("1:1 INIT *|w");
  leaf(L(52), L(53));

  // Allocations and declarations take the place of a call report, as the
  // other accesses do.
  __qv_call(L(60));
  __qv_alloca(L(61), ADDR(&data), "data");
  leaf(L(54), L(55));
  __qv_call(L(62));
  __qv_decl(L(63), ADDR(&data), "data");
  leaf(L(56), L(57));

  // The first callback belongs to the call into the driver, the second to
  // the exit line of the first.
  __qv_call(L(30));
  plainDriver(callback);

  // The entry function entered again: a second START line.
  __qv_call(L(31));
  __qv_func_entry(L(10), 1);
  __qv_func_exit(L(18), 0);

  __qv_finalize(L(19));
  return 0;
}

// CHECK:      -1:-1 END func
// CHECK-NEXT: 1:11 END func
// CHECK-NEXT: 1:18 END func
// CHECK-NEXT: 1:20 BGN func 1:40
// CHECK-NEXT: 1:21 BGN func 1:40
// CHECK-NEXT: 1:22 BGN func -1:-1
// CHECK-NEXT: 1:22 BGN func 1:10
// CHECK-NEXT: 1:22 BGN func 1:9
// CHECK-NEXT: 1:24 BGN func 1:50
// CHECK-NEXT: 1:25 BGN func 1:52
// CHECK-NEXT: 1:30 BGN func 1:3
// CHECK-NEXT: 1:31 BGN func 1:10
// CHECK-NEXT: 1:41 END func
// CHECK-NEXT: 1:5 BGN func 1:3
// CHECK-NEXT: 1:5 END func
// CHECK-NEXT: 1:51 END func
// CHECK-NEXT: 1:53 END func
// CHECK-NEXT: 1:55 END func
// CHECK-NEXT: 1:57 END func
// CHECK-NEXT: 1:61 BGN func 1:54
// CHECK-NEXT: 1:63 BGN func 1:56
// CHECK-NEXT: 2:1 END func
// CHECK-EMPTY:

// ORDER:      {{^}}START 1:10{{$}}
// ORDER-NEXT: {{^}}START 1:10{{$}}
// ORDER:      {{^}}1:22 BGN func -1:-1{{$}}
// ORDER-NEXT: {{^}}1:22 BGN func 1:9{{$}}
// ORDER-NEXT: {{^}}1:22 BGN func 1:10{{$}}
// ORDER:      {{^}}-1:-1 END func{{$}}
// ORDER-NEXT: {{^}}1:5 END func{{$}}
// ORDER-NEXT: {{^}}1:11 END func{{$}}
// ORDER-NEXT: {{^}}1:18 END func{{$}}
// ORDER-NEXT: {{^}}1:41 END func{{$}}
// ORDER-NEXT: {{^}}1:51 END func{{$}}
// ORDER-NEXT: {{^}}1:53 END func{{$}}
// ORDER-NEXT: {{^}}1:55 END func{{$}}
// ORDER-NEXT: {{^}}1:57 END func{{$}}
// ORDER-NEXT: {{^}}2:1 END func{{$}}
// ORDER-NEXT: {{^}}1:19 END program{{$}}
// ORDER-NOT:  {{.}}
