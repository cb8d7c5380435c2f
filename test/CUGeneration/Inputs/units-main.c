/* Adds scale(0) through scale(3) into g; main returns 18. */
int scale(int v);
int g;
int main(void) {
  for (int i = 0; i < 4; i++)
    g += scale(i);
  return g;
}
