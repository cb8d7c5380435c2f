//===- Signature.cpp - Fixed-size table of line identifiers ---------------===//

#include "Signature.h"
#include "Runtime.h"

#include <cstring>
#include <new>
#include <sys/mman.h>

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
  // A mapping of its own, so that its pages can be released apart from it.
  void *Mem = mmap(nullptr, totalBytes, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (Mem == MAP_FAILED)
    throw std::bad_alloc();
  data = static_cast<uint8_t *>(Mem);
  std::memset(data, 0, totalBytes); // faults the pages in before the run
}

// The workers end together. An unmap excludes every other change to the
// address space, so unmapping the filled pages made them free their
// signatures one after the other; releasing the pages first runs alongside
// the other workers' releases, and the unmap then only drops an empty range.
Signature::~Signature() {
  madvise(data, totalBytes, MADV_DONTNEED);
  munmap(data, totalBytes);
}
