//===- PerfectShadow.h - Exact shadow memory -------------------*- C++ -*-===//
//
// Ordered maps from address to LID: exact, one entry per distinct address
// ever tested or stored (a test of an unknown address enters it with 0).
//
//===----------------------------------------------------------------------===//
#ifndef QV_RTLIB_PERFECTSHADOW_H
#define QV_RTLIB_PERFECTSHADOW_H

#include "Shadow.h"

#include <cstddef>
#include <map>

namespace __qv {

class PerfectShadow final : public Shadow {
public:
  PerfectShadow();
  ~PerfectShadow() override;

  LID testInRead(int64_t addr) override { return (*readMap)[addr]; }
  LID testInWrite(int64_t addr) override { return (*writeMap)[addr]; }
  LID insertToRead(int64_t addr, LID value) override {
    LID &Slot = (*readMap)[addr];
    LID Previous = Slot;
    Slot = value;
    return Previous;
  }
  LID insertToWrite(int64_t addr, LID value) override {
    LID &Slot = (*writeMap)[addr];
    LID Previous = Slot;
    Slot = value;
    return Previous;
  }
  void updateInRead(int64_t addr, LID value) override {
    (*readMap)[addr] = value;
  }
  void updateInWrite(int64_t addr, LID value) override {
    (*writeMap)[addr] = value;
  }
  void removeFromRead(int64_t addr) override { (*readMap)[addr] = 0; }
  void removeFromWrite(int64_t addr) override { (*writeMap)[addr] = 0; }

  // Distinct addresses held; for tests.
  std::size_t readEntries() const { return readMap->size(); }
  std::size_t writeEntries() const { return writeMap->size(); }

private:
  std::map<int64_t, LID> *readMap;
  std::map<int64_t, LID> *writeMap;
};

} // namespace __qv

#endif // QV_RTLIB_PERFECTSHADOW_H
