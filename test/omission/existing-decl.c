// A module that already holds __qv_report_bb or __qv_report_bb_pair with
// another type cannot get the block announcements: the run stops with a
// message and status 1, without a crash report.
// RUN: %clang %cflags -DGLOBAL -c %s -o %t.global.bc
// RUN: %clang %cflags -DPAIR -c %s -o %t.pair.bc
// RUN: %python %S/../Inputs/exit_status.py %opt -load %tapwright -load %trimwell -Quorvex -trimwell %t.global.bc -o %t.out 2>&1 \
// RUN:   | FileCheck --check-prefix=GLOBAL %s --implicit-check-not="Stack dump"
// RUN: %python %S/../Inputs/exit_status.py %opt -load %tapwright -load %trimwell -Quorvex -trimwell %t.pair.bc -o %t.out 2>&1 \
// RUN:   | FileCheck --check-prefix=PAIR %s --implicit-check-not="Stack dump"

#ifdef GLOBAL
int __qv_report_bb;
#endif
#ifdef PAIR
int __qv_report_bb_pair(const char *p) { return *p; }
#endif

int main(void) {
  int x = 1;
  x = x + 1;
  return x;
}

// GLOBAL: LLVM ERROR: the module already holds a __qv_report_bb that is not a function of the runtime's type
// GLOBAL-NEXT: exit status 1
// PAIR: LLVM ERROR: the module already holds a __qv_report_bb_pair that is not a function of the runtime's type
// PAIR-NEXT: exit status 1
