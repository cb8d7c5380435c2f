/* Adds 0 to n - 1; zero or negative n skips the loop, giving 0. */
int sum(int n) {
  int s = 0;
  for (int i = 0; i < n; i++)
    s += i;
  return s;
}
