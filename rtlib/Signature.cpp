//===- Signature.cpp - Fixed-size table of line identifiers ---------------===//

#include "Signature.h"
#include "Runtime.h"

#include <cstring>

using namespace __qv;

const char *Signature::geometryError(int32_t slotSize, int32_t numElem) {
  if (slotSize < 8 || slotSize > 32 || slotSize % 8 != 0)
    return "slotSize must be byte aligned!";
  if (static_cast<int64_t>(numElem) * (slotSize / 8) > INT32_MAX)
    return "Signature does not fit the 32-bit table size: SIG_NUM_ELEM * "
           "SIG_ELEM_BIT / 8 must not exceed 2147483647 bytes!";
  return nullptr;
}

Signature::Signature(int32_t slotSize, int32_t numElem, int32_t numHash)
    : slotSize(slotSize), numElem(numElem), numHash(numHash) {
  const char *Error = geometryError(slotSize, numElem);
  QV_CHECK(Error == nullptr, Error);
  slotBytes = slotSize / 8;
  modMagic = UINT64_MAX / static_cast<uint32_t>(numElem) + 1;
  totalBytes = numElem * slotBytes;
  data = new uint8_t[totalBytes];
  std::memset(data, 0, totalBytes);
}

Signature::~Signature() { delete[] data; }
