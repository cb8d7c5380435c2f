/* The runtime's entry points for test programs that call them directly, and
   two shorthands: L(n) is line n of file 1, ADDR(p) the address argument. */
#ifndef QV_TEST_ENTRY_POINTS_H
#define QV_TEST_ENTRY_POINTS_H
/* By path, so that the test programs need no include option for them. */
#include "../../../include/quorvex/LID.h"
#include "../../../include/quorvex/qv_interface.h"
#define L(n) QV_LID(1, (n))
#define ADDR(p) ((int64_t)(intptr_t)(p))
#endif
