/*===- quorvex/qv_interface.h - Probelib entry points -----------*- C -*-===//
//
// The functions that instrumented code calls, as the instrumentation and
// omission passes declare them in a module. Probelib defines them; test and
// benchmark programs call them directly through this header. Every `lid` is
// a line identifier laid out as quorvex/LID.h describes; every entry point
// does nothing before start-up and after finalisation, except
// __qv_func_entry, whose first call starts the runtime.
//
//===----------------------------------------------------------------------===*/
#ifndef QUORVEX_QV_INTERFACE_H
#define QUORVEX_QV_INTERFACE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Accesses: the address and the variable's name text (kept by pointer). */
void __qv_read(int32_t lid, int64_t addr, char *var);
void __qv_write(int32_t lid, int64_t addr, char *var);
void __qv_alloca(int32_t lid, int64_t addr, char *var);
void __qv_decl(int32_t lid, int64_t addr, char *var);

/* Control flow. isStart is 1 only in main; loopID numbers the module's
   loops. */
void __qv_call(int32_t lid);
void __qv_func_entry(int32_t lid, int32_t isStart);
void __qv_func_exit(int32_t lid, int32_t isExit);
void __qv_loop_entry(int32_t lid, int32_t loopID);
void __qv_loop_exit(int32_t lid, int32_t loopID);

/* Program end: completes the dependence file; later calls are ignored. */
void __qv_finalize(int32_t lid);

/* Executed blocks and the statically derived dependence tables. */
void __qv_report_bb(int32_t bbIndex);
void __qv_report_bb_pair(int32_t flag, int32_t bbIndex);
void __qv_add_bb_deps(char *depString);
void __qv_add_event_driven_deps(char *depString);
void __qv_add_static_deps(char *depString);

#ifdef __cplusplus
} // extern "C"
#endif

#endif /* QUORVEX_QV_INTERFACE_H */
