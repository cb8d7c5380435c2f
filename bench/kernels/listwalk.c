// Builds a linked list of 100000 nodes in shuffled order and walks it 50
// times, summing the values.
#include <stdio.h>
#include <stdlib.h>

#define NODES 100000
#define WALKS 50

struct node {
  long value;
  struct node *next;
};

int main(void) {
  struct node *nodes = malloc(NODES * sizeof(struct node));
  int *order = malloc(NODES * sizeof(int));
  for (int i = 0; i < NODES; i++)
    order[i] = i;
  unsigned seed = 12345;
  // Fisher-Yates shuffle: j falls in 0..i, so order stays a permutation and each node is linked
  // exactly once; the fixed seed gives the same order on every run.
  for (int i = NODES - 1; i > 0; i--) {
    seed = seed * 1103515245u + 12345u;
    int j = (int)(seed % (unsigned)(i + 1));
    int t = order[i];
    order[i] = order[j];
    order[j] = t;
  }
  for (int i = 0; i < NODES; i++) {
    struct node *n = &nodes[order[i]];
    n->value = i;
    // The bound test keeps order[i + 1] inside the array and ends the list with NULL at i = 99999.
    n->next = i + 1 < NODES ? &nodes[order[i + 1]] : NULL;
  }
  long total = 0;
  for (int w = 0; w < WALKS; w++)
    for (struct node *p = &nodes[order[0]]; p; p = p->next)
      total += p->value;
  printf("%ld\n", total);
  free(order);
  free(nodes);
  return 0;
}
