/* Accumulates g(0) + g(1) + g(2), so the exit status is 6. */
int g(int v) { return v + 1; }
int main(void) {
  int sum = 0;
  for (int i = 0; i < 3; i++)
    sum = sum + g(i);
  return sum;
}
