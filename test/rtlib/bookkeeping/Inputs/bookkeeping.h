/* Additions for the bookkeeping and table tests: line identifiers of other
   files and a loop header run. */
#ifndef QV_TEST_BOOKKEEPING_H
#define QV_TEST_BOOKKEEPING_H

#include "../../Inputs/entry_points.h"

/* Line n of file f. */
#define FL(f, n) QV_LID((f), (n))

/* Runs the header of loop id at line header n times, as the instrumented
   header does at each execution: n - 1 iterations of one instance. */
static inline void runHeader(int32_t header, int32_t id, int n) {
  for (int i = 0; i < n; ++i)
    __qv_loop_entry(header, id);
}

#endif
