//===- ShadowMemory.cpp - Signature-based shadow memory -------------------===//

#include "ShadowMemory.h"

using namespace __qv;

// Both need equal arguments: Slots::locate hashes through sigWrite alone and indexes sigRead with
// the result.
ShadowMemory::ShadowMemory(int32_t slotSize, int32_t numElem, int32_t numHash)
    : sigRead(new Signature(slotSize, numElem, numHash)),
      sigWrite(new Signature(slotSize, numElem, numHash)) {}

ShadowMemory::~ShadowMemory() {
  // Each delete also unmaps that signature's slot table.
  delete sigRead;
  delete sigWrite;
}
