//===- Shadow.h - Last read and last write per address ---------*- C++ -*-===//
//
// The interface of a worker's shadow memory. A LID of 0 means no access.
// ShadowMemory keeps fixed-size signatures whose slots addresses may share;
// PerfectShadow keeps exact maps.
//
//===----------------------------------------------------------------------===//
#ifndef QV_RTLIB_SHADOW_H
#define QV_RTLIB_SHADOW_H

#include "Types.h"

namespace __qv {

class Shadow {
public:
  virtual ~Shadow() {}
  virtual LID testInRead(int64_t addr) = 0;
  virtual LID testInWrite(int64_t addr) = 0;
  // Store value; return the previous last read / last write.
  virtual LID insertToRead(int64_t addr, LID value) = 0;
  virtual LID insertToWrite(int64_t addr, LID value) = 0;
  virtual void updateInRead(int64_t addr, LID value) = 0;
  virtual void updateInWrite(int64_t addr, LID value) = 0;
  virtual void removeFromRead(int64_t addr) = 0;
  virtual void removeFromWrite(int64_t addr) = 0;
};

} // namespace __qv

#endif // QV_RTLIB_SHADOW_H
