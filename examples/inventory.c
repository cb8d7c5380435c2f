// A small stock-keeping program to profile: a table of structures, loops of
// every kind, helper calls and a recursive sort.
#include <stdio.h>

struct item {
  const char *name;
  double price;
  int stock;
};

static struct item items[] = {
    {"bolt", 0.25, 400}, {"nut", 0.10, 900},   {"gear", 4.50, 35},
    {"belt", 7.25, 12},  {"spring", 0.80, 150}, {"pulley", 3.10, 20},
};
static const int count = sizeof items / sizeof items[0];

// Value of the whole stock: one running sum over the table.
double stock_value(const struct item *table, int n) {
  double total = 0.0;
  for (int i = 0; i < n; i++)
    total += table[i].price * table[i].stock;
  return total;
}

void swap(struct item *a, struct item *b) {
  struct item t = *a;
  *a = *b;
  *b = t;
}

// Quicksort by price, recursing on both halves.
void sort_by_price(struct item *table, int lo, int hi) {
  if (lo >= hi)
    return;
  double pivot = table[hi].price;
  int store = lo;
  for (int i = lo; i < hi; i++)
    if (table[i].price < pivot)
      swap(&table[i], &table[store++]);
  swap(&table[store], &table[hi]);
  sort_by_price(table, lo, store - 1);
  sort_by_price(table, store + 1, hi);
}

// Restocks every item below the limit in batches of 25.
int restock(struct item *table, int n, int limit) {
  int batches = 0;
  for (int i = 0; i < n; i++) {
    while (table[i].stock < limit) {
      table[i].stock += 25;
      batches++;
    }
  }
  return batches;
}

int main(void) {
  printf("stock value: %.2f\n", stock_value(items, count));
  sort_by_price(items, 0, count - 1);
  int batches = restock(items, count, 50);
  int i = 0;
  do {
    printf("%-7s %5.2f %4d\n", items[i].name, items[i].price, items[i].stock);
    i++;
  } while (i < count);
  printf("batches: %d, stock value: %.2f\n", batches, stock_value(items, count));
  return 0;
}
