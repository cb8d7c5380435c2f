// Broken calling protocols stop the program with the source file, the
// condition and the message of the failed check.
// RUN: %clang %sanflags -O0 -I %S/Inputs %s -o %t %rtlink
// RUN: not --crash %t entry 2>&1 | FileCheck --check-prefix=ENTRY %s
// RUN: not --crash %t loop-entry 2>&1 | FileCheck --check-prefix=STACK %s
// RUN: not --crash %t loop-exit 2>&1 | FileCheck --check-prefix=STACK %s

#include "bookkeeping.h"

#include <string.h>

int main(int argc, char **argv) {
  if (argc < 2)
    return 2;
  if (strcmp(argv[1], "entry") == 0) {
    // No call site pending and no access or exit seen since start-up.
    __qv_func_entry(L(10), 1);
    __qv_func_entry(L(3), 0);
  } else if (strcmp(argv[1], "loop-entry") == 0) {
    __qv_loop_entry(L(12), 0);
  } else if (strcmp(argv[1], "loop-exit") == 0) {
    __qv_loop_exit(L(12), 0);
  }
  return 0;
}

// ENTRY: Bookkeeping.cpp:{{.*}}lastCallOrInvoke != 0 || lastProcessedLine != 0{{.*}}Error: lastCalledFunc == lastProcessedLine == 0
// STACK: Bookkeeping.cpp:{{.*}}(loopStack != nullptr){{.*}}Loop stack is not available!
