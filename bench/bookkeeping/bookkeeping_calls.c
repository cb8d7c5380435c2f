/* Cost of the function and loop bookkeeping: a loop entered and left
 * LOOPS times with 10 iterations each (11 header executions and one exit
 * per instance), then a function called CALLS times from one call site
 * (__qv_call, __qv_func_entry and __qv_func_exit per call). Reports the time
 * per loop instance, per function call and per entry-point call, and the
 * time of __qv_finalize.
 *
 *   qv_bench_bookkeeping [LOOPS [CALLS]]      default 10000000 10000000
 */
#include "quorvex/LID.h"
#include "quorvex/qv_interface.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

#define L(n) QV_LID(1, (n))
#define ITERATIONS 10

static double now(void) {
  struct timespec T;
  clock_gettime(CLOCK_MONOTONIC, &T);
  return T.tv_sec + T.tv_nsec * 1e-9;
}

int main(int argc, char **argv) {
  long long Loops = argc > 1 ? atoll(argv[1]) : 10000000LL;
  long long Calls = argc > 2 ? atoll(argv[2]) : 10000000LL;

  __qv_func_entry(L(1), 1);

  double Start = now();
  for (long long I = 0; I < Loops; ++I) {
    for (int J = 0; J <= ITERATIONS; ++J)
      __qv_loop_entry(L(12), 0);
    __qv_loop_exit(L(15), 0);
  }
  double LoopSeconds = now() - Start;

  Start = now();
  for (long long I = 0; I < Calls; ++I) {
    __qv_call(L(20));
    __qv_func_entry(L(3), 0);
    __qv_func_exit(L(7), 0);
  }
  double CallSeconds = now() - Start;

  Start = now();
  __qv_finalize(L(30));
  double FinalSeconds = now() - Start;

  double LoopCalls = (double)Loops * (ITERATIONS + 2);
  printf("loop instances:  %lld x %d iterations: %.3f s, %.1f ns per "
         "instance, %.2f ns per entry-point call\n",
         Loops, ITERATIONS, LoopSeconds, LoopSeconds * 1e9 / Loops,
         LoopSeconds * 1e9 / LoopCalls);
  printf("function calls:  %lld: %.3f s, %.1f ns per call, %.2f ns per "
         "entry-point call\n",
         Calls, CallSeconds, CallSeconds * 1e9 / Calls,
         CallSeconds * 1e9 / (3.0 * Calls));
  printf("finalisation:    %.3f ms\n", FinalSeconds * 1e3);
  return 0;
}
