/* A small program that calls the runtime's entry points by hand, the way a
 * program instrumented by the Quorvex pass calls them: function entry and
 * exit, call sites, loop entry and exit, and every read and write with its
 * source line (file id 1, the line of the call itself) and variable name.
 *
 * Profiled by `./quorvex` with no arguments: the dependence file
 * direct_calls_dep.txt is written beside the executable.
 */
#include <stdint.h>
#include <stdio.h>

void __qv_func_entry(int32_t lid, int32_t isStart);
void __qv_func_exit(int32_t lid, int32_t isExit);
void __qv_call(int32_t lid);
void __qv_loop_entry(int32_t lid, int32_t loopID);
void __qv_loop_exit(int32_t lid, int32_t loopID);
void __qv_read(int32_t lid, int64_t addr, char *var);
void __qv_write(int32_t lid, int64_t addr, char *var);
void __qv_alloca(int32_t lid, int64_t addr, char *var);
void __qv_finalize(int32_t lid);

/* The line identifier of the current line of file 1. */
#define HERE ((1 << 14) + __LINE__)
#define ADDR(p) ((int64_t)(intptr_t)(p))

#define N 8

/* Sums v[0..n): each iteration reads the sum it wrote in the one before. */
static int sum(int *v, int n) {
  __qv_func_entry(HERE, 0);
  int s, i;
  __qv_alloca(HERE, ADDR(&s), "s");
  __qv_alloca(HERE, ADDR(&i), "i");
  __qv_write(HERE, ADDR(&s), "s"); s = 0;
  __qv_write(HERE, ADDR(&i), "i"); i = 0;
  for (;;) {
    __qv_loop_entry(HERE, 1);
    __qv_read(HERE, ADDR(&i), "i"); __qv_read(HERE, ADDR(&n), "n");
    if (!(i < n))
      break;
    __qv_read(HERE, ADDR(&v[i]), "v[i]"); __qv_read(HERE, ADDR(&s), "s");
    __qv_write(HERE, ADDR(&s), "s"); s += v[i];
    __qv_read(HERE, ADDR(&i), "i"); __qv_write(HERE, ADDR(&i), "i"); ++i;
  }
  __qv_loop_exit(HERE, 1);
  __qv_read(HERE, ADDR(&s), "s");
  __qv_func_exit(HERE, 0);
  return s;
}

int main(void) {
  __qv_func_entry(HERE, 1);
  int a[N], i, total;
  __qv_alloca(HERE, ADDR(&i), "i");
  /* Independent iterations: each writes its own a[i]. */
  __qv_write(HERE, ADDR(&i), "i"); i = 0;
  for (;;) {
    __qv_loop_entry(HERE, 0);
    __qv_read(HERE, ADDR(&i), "i");
    if (!(i < N))
      break;
    __qv_read(HERE, ADDR(&i), "i"); __qv_write(HERE, ADDR(&a[i]), "a[i]"); a[i] = i * i;
    __qv_read(HERE, ADDR(&i), "i"); __qv_write(HERE, ADDR(&i), "i"); ++i;
  }
  __qv_loop_exit(HERE, 0);
  __qv_call(HERE); total = sum(a, N);
  __qv_write(HERE, ADDR(&total), "total");
  __qv_read(HERE, ADDR(&total), "total"); printf("sum of squares below %d: %d\n", N, total);
  __qv_finalize(HERE);
  return 0;
}
