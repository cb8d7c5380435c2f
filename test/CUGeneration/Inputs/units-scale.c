/* Triples v, so the calling loop's 0..3 give 0, 3, 6, 9. */
int scale(int v) { return 3 * v; }
