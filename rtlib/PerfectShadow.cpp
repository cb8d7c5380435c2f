//===- PerfectShadow.cpp - Exact shadow memory ----------------------------===//

#include "PerfectShadow.h"

using namespace __qv;

namespace {
constexpr uint64_t INITIAL_CELLS = 1 << 12; // a power of two
} // namespace

PerfectShadow::PerfectShadow()
    : cells(new Cell[INITIAL_CELLS]()), mask(INITIAL_CELLS - 1), used(0) {}

PerfectShadow::~PerfectShadow() { delete[] cells; }

// Claims the empty cell where cellOf stopped probing; key arrives without side bits, so key | side
// is nonzero even for address 0.
PerfectShadow::Cell &PerfectShadow::enter(Cell &empty, uint64_t key,
                                          uint64_t side) {
  ++(side == READ_SIDE ? readCount : writeCount);
  ++used;
  // At most half the cells are held, so probe runs stay short.
  if (2 * used <= mask + 1) {
    empty = Cell{key | side, 0, 0};
    return empty;
  }
  // With 4096 cells the 2049th address gets here; growing frees the array empty refers to, so the
  // probe must restart in the new one.
  grow();
  int64_t Addr = static_cast<int64_t>(key) >> 2;
  for (uint64_t I = indexOf(Addr);; I = (I + 1) & mask)
    if (cells[I].key == 0) {
      cells[I] = Cell{key | side, 0, 0};
      return cells[I];
    }
}

void PerfectShadow::grow() {
  Cell *Old = cells;
  uint64_t OldCount = mask + 1;
  cells = new Cell[2 * OldCount]();
  mask = 2 * OldCount - 1;
  for (uint64_t J = 0; J < OldCount; ++J) {
    if (Old[J].key == 0)
      continue;
    // The signed shift drops the side bits and keeps a negative address negative.
    int64_t Addr = static_cast<int64_t>(Old[J].key) >> 2;
    uint64_t I = indexOf(Addr);
    while (cells[I].key != 0)
      I = (I + 1) & mask;
    cells[I] = Old[J];
  }
  // Cell pointers taken earlier, including one inside an Entry, dangle from here on.
  delete[] Old;
}
