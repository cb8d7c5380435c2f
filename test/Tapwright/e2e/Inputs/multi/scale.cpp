/*
 * Adds up n integers, each multiplied by SCALE, which scale.h does not define, so the compile
 * command has to.
 */
#include "scale.h"

extern "C" int scaled_sum(const int *v, int n) {
  int s = 0;
  // With n zero or negative, v is not read and the result is 0.
  for (int i = 0; i < n; i++)
    s += v[i] * SCALE;
  return s;
}
