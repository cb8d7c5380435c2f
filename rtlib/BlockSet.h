//===- BlockSet.h - The set of executed block ids --------------*- C++ -*-===//
//
// Block ids count from 0 in the module, and a block announces itself every
// time it runs, so the set is a flat bit table indexed by id: an insertion
// is a bit set, with no search and no allocation once the table has grown
// to the largest id. Ids outside the table's range (negative ones, or ones
// far above any module's block count) are kept in an ordered set.
//
//===----------------------------------------------------------------------===//
#ifndef QV_RTLIB_BLOCKSET_H
#define QV_RTLIB_BLOCKSET_H

#include <cstdint>
#include <set>
#include <vector>

namespace __qv {

class BlockSet {
public:
  // Inlined into the block reports: one bounds test and one bit set. The
  // table never holds more than MAX_TABLE_ID bits, so an id within it is an
  // id below MAX_TABLE_ID.
  void insert(int32_t id) {
    uint32_t Id = static_cast<uint32_t>(id);
    uint32_t Word = Id / 64;
    if (__builtin_expect(Word < bits.size(), 1)) {
      bits[Word] |= uint64_t(1) << (Id % 64);
      return;
    }
    insertOutside(id);
  }

  // 1 when id was inserted, else 0.
  std::size_t count(int32_t id) const {
    if (static_cast<uint32_t>(id) >= MAX_TABLE_ID)
      return farIds.count(id);
    uint32_t Word = static_cast<uint32_t>(id) / 64;
    return Word < bits.size() && (bits[Word] >> (id % 64) & 1);
  }

private:
  // 2^24 ids: a table of at most 2 MiB.
  static constexpr uint32_t MAX_TABLE_ID = 1u << 24;

  // Grows the table to hold id, or keeps an id beyond its range in farIds.
  __attribute__((noinline)) void insertOutside(int32_t id) {
    if (static_cast<uint32_t>(id) >= MAX_TABLE_ID) {
      farIds.insert(id);
      return;
    }
    uint32_t Word = static_cast<uint32_t>(id) / 64;
    uint32_t Words = Word + 1 + Word / 2;
    if (Words > MAX_TABLE_ID / 64)
      Words = MAX_TABLE_ID / 64;
    bits.resize(Words, 0);
    bits[Word] |= uint64_t(1) << (id % 64);
  }
  std::vector<uint64_t> bits;
  std::set<int32_t> farIds;
};

} // namespace __qv

#endif // QV_RTLIB_BLOCKSET_H
