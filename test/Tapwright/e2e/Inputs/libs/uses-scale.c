/*
 * Prints the sum of scale(i) for i below argc + 3; it links only with the library that defines
 * scale.
 */
#include <stdio.h>

int scale(int v); /* from libscale.a */

int main(int argc, char **argv) {
  int sum = 0;
  /* Without arguments argc is 1, so i runs from 0 to 3: 1 + 4 + 7 + 10 = 22. */
  for (int i = 0; i < argc + 3; i++)
    sum += scale(i);
  printf("sum %d\n", sum);
  return 0;
}
