/* Compiles, but reads through a null pointer when run; volatile keeps the compiler from dropping
   the read. */
int main(void) {
  volatile int *p = 0;
  return *p;
}
