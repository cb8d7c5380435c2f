// The control-flow dump is written byte for byte in a fixed order: ENTRY,
// EXIT, then the relevant instructions in creation order; edges per block
// (chain, then successor search), then the post-pass edges.
// RUN: rm -rf %t && mkdir -p %t && cd %t
// RUN: %clang %cflags -c %s -o in.bc
// RUN: %opt -load %trimwell -trimwell -qv-omissions-dump-dot in.bc -o /dev/null 2>/dev/null
// RUN: cat _none.CFG.dot _chain.CFG.dot _tail.CFG.dot _spin.CFG.dot _spin2.CFG.dot _param.CFG.dot > all.dot
// RUN: diff %S/Inputs/cfg-dump.expected all.dot
//
// Without the option no file is written.
// RUN: rm -rf %t.plain && mkdir -p %t.plain && cd %t.plain
// RUN: %opt -load %trimwell -trimwell %t/in.bc -o /dev/null 2>/dev/null
// RUN: ls | count 0

int g1, g2;
// No load, store or alloca: ENTRY and EXIT only.
void none(void) {}
// One block a, b, c: a->b, b->c, then ENTRY->a and c->EXIT.
void chain(void) { g1 = 1; g2 = g1; }
// The only relevant instruction gets its node in the successor search (an
// edge to EXIT through the returning successor), then ENTRY's edge.
void tail(void) { g1 = 1; goto out; out: return; }
// A block that branches to itself: a self-edge for its one instruction...
void spin(void) { for (;;) g1 = 2; }
// ...and a back edge from last to first for two.
void spin2(void) { for (;;) g1 = g2; }
// The front end's store of a parameter has no debug location: "init(" at
// the declaration line.
void param(int p) { g1 = p; }
