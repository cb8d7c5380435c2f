/* Exits with 0 only if helper(1) + twice(2), 3 + 4, makes 7. */
int twice(int v);
int helper(int v);
int main(void) {
  int r = helper(1) + twice(2);
  return r != 7;
}
