/* Entry points of Probelib as instrumented code calls them, for the
   direct-call test programs. L(f, n) is the line identifier of line n of
   file f. */
#ifndef QV_TEST_ENTRY_H
#define QV_TEST_ENTRY_H

#include <stdint.h>

#define L(file, line) (((file) << 14) + (line))

void __qv_func_entry(int32_t lid, int32_t isStart);
void __qv_func_exit(int32_t lid, int32_t isExit);
void __qv_call(int32_t lid);
void __qv_loop_entry(int32_t lid, int32_t loopID);
void __qv_loop_exit(int32_t lid, int32_t loopID);
void __qv_read(int32_t lid, int64_t addr, char *var);
void __qv_write(int32_t lid, int64_t addr, char *var);
void __qv_finalize(int32_t lid);
void __qv_report_bb(int32_t bbIndex);
void __qv_report_bb_pair(int32_t flag, int32_t bbIndex);
void __qv_add_bb_deps(char *depString);
void __qv_add_event_driven_deps(char *depString);
void __qv_add_static_deps(char *depString);

/* Runs the header of loop id at line header n times, as the instrumented
   header does at each execution: n - 1 iterations of one instance. */
static inline void runHeader(int32_t header, int32_t id, int n) {
  for (int i = 0; i < n; ++i)
    __qv_loop_entry(header, id);
}

#endif
