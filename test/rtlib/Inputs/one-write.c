/* The smallest complete profile: START 1:1, one INIT at 1:2, END at 1:3. */
#include "entry_points.h"

int main(void) {
  int x;
  __qv_func_entry(L(1), 1);
  __qv_write(L(2), ADDR(&x), "x");
  __qv_finalize(L(3));
  return 0;
}
