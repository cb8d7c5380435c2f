/* Builds and runs normally, but ends with the nonzero exit status 3. */
int main(void) { return 3; }
