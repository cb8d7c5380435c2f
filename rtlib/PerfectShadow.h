//===- PerfectShadow.h - Exact shadow memory -------------------*- C++ -*-===//
//
// An exact map from address to its last read and last write: one entry per
// distinct address ever tested or stored (a test of an unknown address enters
// it with 0). The entries live in one open-addressing hash table, so the
// read and the write of an address share one cell and a lookup is a probe or
// two. Addresses outside [-2^61, 2^61), which no user memory has, go to
// ordered maps instead.
//
//===----------------------------------------------------------------------===//
#ifndef QV_RTLIB_PERFECTSHADOW_H
#define QV_RTLIB_PERFECTSHADOW_H

#include "Shadow.h"

#include <cstddef>
#include <cstdint>
#include <map>

namespace __qv {

class PerfectShadow final : public Shadow {
public:
  PerfectShadow();
  ~PerfectShadow() override;
  PerfectShadow(const PerfectShadow &) = delete;
  PerfectShadow &operator=(const PerfectShadow &) = delete;

  LID testInRead(int64_t addr) override { return *readOf(addr); }
  LID testInWrite(int64_t addr) override { return *writeOf(addr); }
  LID insertToRead(int64_t addr, LID value) override {
    return exchange(readOf(addr), value);
  }
  LID insertToWrite(int64_t addr, LID value) override {
    return exchange(writeOf(addr), value);
  }
  void updateInRead(int64_t addr, LID value) override { *readOf(addr) = value; }
  void updateInWrite(int64_t addr, LID value) override {
    *writeOf(addr) = value;
  }
  void removeFromRead(int64_t addr) override { *readOf(addr) = 0; }
  void removeFromWrite(int64_t addr) override { *writeOf(addr) = 0; }

private:
  struct Cell;

public:
  // The last write and last read of one address, for a worker's record
  // loop: one probe serves both sides. Every record starts with the write
  // side, so the entry enters it at once; the read side is entered when it
  // is first used, as testInRead and insertToRead would.
  class Entry {
  public:
    LID lastWrite() const { return C ? C->write : S->farWrites[A]; }
    LID exchangeWrite(LID value) {
      return exchange(C ? &C->write : &S->farWrites[A], value);
    }
    LID lastRead() const { return *readSide(); }
    void setRead(LID value) { *readSide() = value; }

  private:
    friend class PerfectShadow;
    Entry(PerfectShadow *S, Cell *C, int64_t A) : S(S), C(C), A(A) {}
    LID *readSide() const {
      if (!C)
        return &S->farReads[A];
      S->enterSide(*C, READ_SIDE);
      return &C->read;
    }
    PerfectShadow *S;
    Cell *C; // null for an address kept in the ordered maps
    int64_t A;
  };

  // The record loop's view (see ShadowMemory::Slots): the position is the
  // address itself, since a table that grows moves its cells.
  class Slots {
  public:
    typedef int64_t Position;
    explicit Slots(PerfectShadow &S) : S(&S) {}
    Position locate(int64_t addr) const { return addr; }
    void prefetch(Position P) const {
      __builtin_prefetch(&S->cells[S->indexOf(P)], 1);
    }
    Entry entry(Position, int64_t addr) const {
      if (!isNear(addr))
        return Entry(S, nullptr, addr);
      return Entry(S, &S->cellOf(addr, WRITE_SIDE), addr);
    }

  private:
    PerfectShadow *S;
  };

  // Distinct addresses held on each side; for tests.
  std::size_t readEntries() const { return readCount + farReads.size(); }
  std::size_t writeEntries() const { return writeCount + farWrites.size(); }

private:
  // key: the address shifted left by 2, its low bits saying which sides hold
  // the address; 0 for an empty cell (a held address has a side bit set).
  struct Cell {
    uint64_t key;
    LID read;
    LID write;
  };
  static constexpr uint64_t READ_SIDE = 1, WRITE_SIDE = 2;

  static LID exchange(LID *slot, LID value) {
    LID Previous = *slot;
    *slot = value;
    return Previous;
  }
  static bool isNear(int64_t addr) {
    return static_cast<uint64_t>(addr) + (uint64_t(1) << 61) <
           (uint64_t(1) << 62);
  }
  LID *readOf(int64_t addr) {
    if (!isNear(addr))
      return &farReads[addr];
    return &cellOf(addr, READ_SIDE).read;
  }
  LID *writeOf(int64_t addr) {
    if (!isNear(addr))
      return &farWrites[addr];
    return &cellOf(addr, WRITE_SIDE).write;
  }

  // The cell of a near address, entered on the given side.
  Cell &cellOf(int64_t addr, uint64_t side) {
    uint64_t Key = static_cast<uint64_t>(addr) << 2;
    for (uint64_t I = indexOf(addr);; I = (I + 1) & mask) {
      Cell &C = cells[I];
      if (C.key == 0)
        return enter(C, Key, side);
      if ((C.key & ~uint64_t(3)) == Key) {
        enterSide(C, side);
        return C;
      }
    }
  }
  void enterSide(Cell &C, uint64_t side) {
    if (!(C.key & side)) {
      C.key |= side;
      ++(side == READ_SIDE ? readCount : writeCount);
    }
  }
  uint64_t indexOf(int64_t addr) const {
    uint64_t H = static_cast<uint64_t>(addr);
    H = (H ^ (H >> 29)) * 0xBF58476D1CE4E5B9ull;
    return (H >> 32) & mask;
  }
  Cell &enter(Cell &empty, uint64_t key, uint64_t side);
  void grow();

  Cell *cells;
  uint64_t mask;       // capacity - 1, capacity a power of two
  std::size_t used;    // cells holding an address
  std::size_t readCount = 0, writeCount = 0;
  std::map<int64_t, LID> farReads, farWrites;
};

} // namespace __qv

#endif // QV_RTLIB_PERFECTSHADOW_H
