#include <math.h>
#include <stdio.h>
#include <stdlib.h>

/* Mean and standard deviation of the arguments: pow and sqrt of values known
   only at run time, so the program links only with -lm. */
int main(int argc, char **argv) {
  double sum = 0, squares = 0;
  for (int i = 1; i < argc; i++) {
    double v = atof(argv[i]);
    sum += v;
    squares += pow(v, 2);
  }
  int n = argc - 1;
  double mean = sum / n;
  printf("mean %.2f deviation %.2f\n", mean, sqrt(squares / n - mean * mean));
  return 0;
}
