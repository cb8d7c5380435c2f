/* Additions for the bookkeeping and table tests: the block announcements and
   table readers, line identifiers of other files, and a loop header run. */
#ifndef QV_TEST_BOOKKEEPING_H
#define QV_TEST_BOOKKEEPING_H

#include "../../Inputs/entry_points.h"

#ifdef __cplusplus
extern "C" {
#endif
void __qv_report_bb(int32_t bbIndex);
void __qv_report_bb_pair(int32_t flag, int32_t bbIndex);
void __qv_add_bb_deps(char *depString);
void __qv_add_event_driven_deps(char *depString);
void __qv_add_static_deps(char *depString);
#ifdef __cplusplus
}
#endif

/* Line n of file f. */
#define FL(f, n) (((f) << 14) + (n))

/* Runs the header of loop id at line header n times, as the instrumented
   header does at each execution: n - 1 iterations of one instance. */
static inline void runHeader(int32_t header, int32_t id, int n) {
  for (int i = 0; i < n; ++i)
    __qv_loop_entry(header, id);
}

#endif
