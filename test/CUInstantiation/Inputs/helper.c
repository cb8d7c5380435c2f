/* Computes 2v + 1 through a nested call: helper(1) returns 3. */
int twice(int v) { return v * 2; }
int helper(int v) {
  int t = twice(v);
  return t + 1;
}
