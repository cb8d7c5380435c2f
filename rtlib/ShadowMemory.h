//===- ShadowMemory.h - Signature-based shadow memory ----------*- C++ -*-===//
//
// The default shadow memory: a signature of last reads and one of last
// writes. Memory is fixed at construction; addresses that share a slot share
// their history.
//
//===----------------------------------------------------------------------===//
#ifndef QV_RTLIB_SHADOWMEMORY_H
#define QV_RTLIB_SHADOWMEMORY_H

#include "Shadow.h"
#include "Signature.h"

namespace __qv {

class ShadowMemory final : public Shadow {
public:
  ShadowMemory(int32_t slotSize, int32_t numElem, int32_t numHash);
  ~ShadowMemory() override;

  LID testInRead(int64_t addr) override {
    return sigRead->membershipCheck(addr);
  }
  LID testInWrite(int64_t addr) override {
    return sigWrite->membershipCheck(addr);
  }
  LID insertToRead(int64_t addr, LID value) override {
    return sigRead->insert(addr, value);
  }
  LID insertToWrite(int64_t addr, LID value) override {
    return sigWrite->insert(addr, value);
  }
  void updateInRead(int64_t addr, LID value) override {
    sigRead->update(addr, value);
  }
  void updateInWrite(int64_t addr, LID value) override {
    sigWrite->update(addr, value);
  }
  void removeFromRead(int64_t addr) override { sigRead->remove(addr); }
  void removeFromWrite(int64_t addr) override { sigWrite->remove(addr); }

  // Bytes per slot, which selects the Slots view that the workers use.
  int32_t slotBytes() const { return sigWrite->bytesPerSlot(); }

  // The last write and last read of one address, for a worker's record
  // loop. Both signatures have one geometry, so an address has one slot
  // index in both.
  template <int Bytes> struct Entry {
    uint8_t *write, *read;
    LID lastWrite() const { return Signature::readSlot<Bytes>(write); }
    LID exchangeWrite(LID value) {
      return Signature::exchangeSlot<Bytes>(write, value);
    }
    LID lastRead() const { return Signature::readSlot<Bytes>(read); }
    void setRead(LID value) { Signature::exchangeSlot<Bytes>(read, value); }
  };

  // The record loop's view, for slots of Bytes bytes: locate computes the
  // slot index once, so that a record's slots can be prefetched a few
  // records ahead and then used without a second hash.
  template <int Bytes> class Slots {
  public:
    typedef uint32_t Position;
    explicit Slots(ShadowMemory &S) : read(S.sigRead), write(S.sigWrite) {}
    Position locate(int64_t addr) const { return write->slotIndex(addr); }
    void prefetch(Position P) const {
      __builtin_prefetch(write->slotAt(P), 1);
      __builtin_prefetch(read->slotAt(P), 1);
    }
    Entry<Bytes> entry(Position P, int64_t) const {
      return Entry<Bytes>{write->slotAt(P), read->slotAt(P)};
    }

  private:
    Signature *read, *write;
  };

private:
  Signature *sigRead;
  Signature *sigWrite;
};

} // namespace __qv

#endif // QV_RTLIB_SHADOWMEMORY_H
