/*
 * Prints the first argument, or a dash without one, then a sum computed by the C++ source.
 */
#include <stdio.h>
#include "scale.h"

int main(int argc, char **argv) {
  int v[4] = {1, 2, 3, 4};
  printf("%s %d\n", argc > 1 ? argv[1] : "-", scaled_sum(v, 4));
  return 0;
}
