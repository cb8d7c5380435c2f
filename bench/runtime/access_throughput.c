/* Sends accesses through the runtime's entry points as an instrumented
 * a[i] = a[i] + 1 over a 64 MiB int array would: a read and a write per
 * element, sweep after sweep, with the default settings. Reports accesses
 * per second from start-up to the end of __qv_finalize, and the peak
 * resident memory of the process (the array itself included).
 *
 *   qv_bench_access [ACCESSES]      default 200000000
 */
#include "quorvex/LID.h"
#include "quorvex/qv_interface.h"

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>

#define L(n) QV_LID(1, (n))
#define ARRAY_BYTES (64u << 20)

static double now(void) {
  struct timespec T;
  clock_gettime(CLOCK_MONOTONIC, &T);
  return T.tv_sec + T.tv_nsec * 1e-9;
}

static long peakRSSKiB(void) {
  struct rusage U;
  getrusage(RUSAGE_SELF, &U);
  return U.ru_maxrss;
}

int main(int argc, char **argv) {
  long long Total = argc > 1 ? atoll(argv[1]) : 200000000LL;
  size_t N = ARRAY_BYTES / sizeof(int);
  int *A = malloc(ARRAY_BYTES);
  if (!A)
    return 1;
  memset(A, 1, ARRAY_BYTES); /* resident, as in a real program */
  long Before = peakRSSKiB();

  double Start = now();
  __qv_func_entry(L(1), 1);
  long long Done = 0;
  while (Done < Total) {
    for (size_t I = 0; I < N && Done < Total; ++I) {
      __qv_read(L(10), (int64_t)(intptr_t)&A[I], "a[i]");
      A[I] += 1;
      __qv_write(L(10), (int64_t)(intptr_t)&A[I], "a[i]");
      Done += 2;
    }
  }
  __qv_finalize(L(12));
  double Seconds = now() - Start;

  printf("accesses            %lld\n", Done);
  printf("seconds             %.3f\n", Seconds);
  printf("accesses per second %.1f million\n", Done / Seconds / 1e6);
  printf("peak RSS            %.1f MiB (%.1f MiB before profiling)\n",
         peakRSSKiB() / 1024.0, Before / 1024.0);
  free(A);
  return 0;
}
