/* Runtime entry points as instrumented code calls them, for test programs
   that call them directly. L(n) is line n of file 1. */
#ifndef QV_TEST_ENTRY_POINTS_H
#define QV_TEST_ENTRY_POINTS_H
#include <stdint.h>
#ifdef __cplusplus
extern "C" {
#endif
void __qv_func_entry(int32_t lid, int32_t isStart);
void __qv_func_exit(int32_t lid, int32_t isExit);
void __qv_call(int32_t lid);
void __qv_loop_entry(int32_t lid, int32_t loopID);
void __qv_loop_exit(int32_t lid, int32_t loopID);
void __qv_read(int32_t lid, int64_t addr, char *var);
void __qv_write(int32_t lid, int64_t addr, char *var);
void __qv_alloca(int32_t lid, int64_t addr, char *var);
void __qv_decl(int32_t lid, int64_t addr, char *var);
void __qv_finalize(int32_t lid);
#ifdef __cplusplus
}
#endif
#define L(n) ((1 << 14) + (n))
#define ADDR(p) ((int64_t)(intptr_t)(p))
#endif
