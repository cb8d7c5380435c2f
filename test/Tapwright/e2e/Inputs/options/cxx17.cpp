// Compiles only with -std=c++17 (std::optional) and the macro GREETING from
// -include; prints what -D/-U, -funsigned-char and -mlong-double-64 change.
#include <cstdio>
#include <cstdlib>
#include <optional>

int main(int argc, char **argv) {
  std::optional<int> limit;
  if (argc > 1)
    limit = atoi(argv[1]);
  int sum = 0;
  for (int i = 0; i < limit.value_or(2); i++)
    sum += i;
#ifdef DROPPED
  sum = -1;
#endif
  char c = (char)200;
  printf("%s %d %d %zu\n", GREETING, sum, c < 0, sizeof(long double));
  {
    int sum = 0; // -Wshadow warns here
    (void)sum;
  }
  return 0;
}
