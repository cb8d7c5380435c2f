/* Fixture for TrimwellStatsTest: changing an access here shifts its exact counts. */
int g;

int sum(int n) {
  int s = 0;
  for (int i = 0; i < n; i++)
    s += i;
  g = s;
  return s;
}

void keep(int *p);

void escaped(void) {
  int e = 1;
  keep(&e);
  g = e;
}

int main(void) { return sum(3); }
