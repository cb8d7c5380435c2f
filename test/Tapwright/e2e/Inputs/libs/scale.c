/* Source of the static library libscale.a that the test builds. */
int scale(int v) { return 3 * v + 1; }
