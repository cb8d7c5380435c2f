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

private:
  Signature *sigRead;
  Signature *sigWrite;
};

} // namespace __qv

#endif // QV_RTLIB_SHADOWMEMORY_H
