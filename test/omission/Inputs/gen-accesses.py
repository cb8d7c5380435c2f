"""Writes a C main that makes 2 * N accesses to one local: N times x = x + 1."""
import sys

n = int(sys.argv[1])
print('int main(void) {\n  int x = 0;')
for _ in range(n):
    print('  x = x + 1;')
print('  return x;\n}')
