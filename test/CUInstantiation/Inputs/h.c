/* Returns its argument plus one, so 4 gives 5. */
int h(int v) { return v + 1; }
