// Five-point Jacobi stencil on a 512x512 grid of doubles, 20 sweeps.
#include <stdio.h>

#define N 512
#define SWEEPS 20

static double grid[2][N][N];

int main(void) {
  for (int i = 0; i < N; i++)
    for (int j = 0; j < N; j++)
      grid[0][i][j] = (i == 0 || j == 0) ? 1.0 : 0.0;
  int cur = 0;
  for (int s = 0; s < SWEEPS; s++) {
    // Each sweep reads one plane and writes the other, so no update sees a value from its own
    // sweep.
    int next = 1 - cur;
    for (int i = 1; i < N - 1; i++)
      for (int j = 1; j < N - 1; j++)
        grid[next][i][j] = 0.25 * (grid[cur][i - 1][j] + grid[cur][i + 1][j] +
                                   grid[cur][i][j - 1] + grid[cur][i][j + 1]);
    cur = next;
  }
  // cur has flipped 20 times by now, so the plane read here is grid[0].
  printf("%f\n", grid[cur][N / 2][N / 2] + grid[cur][1][1]);
  return 0;
}
