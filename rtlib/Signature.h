//===- Signature.h - Fixed-size table of line identifiers ------*- C++ -*-===//
//
// numElem slots of slotSize bits, indexed by a hash of the address. Values
// are stored most significant byte first and cut to slotSize bits. The slot
// operations are inline: the workers call them for every access record.
//
//===----------------------------------------------------------------------===//
#ifndef QV_RTLIB_SIGNATURE_H
#define QV_RTLIB_SIGNATURE_H

#include <cstdint>

namespace __qv {

class Signature {
public:
  Signature(int32_t slotSize, int32_t numElem, int32_t numHash);
  ~Signature();
  Signature(const Signature &) = delete;
  Signature &operator=(const Signature &) = delete;

  // Null when a signature of this geometry can be built, else the reason.
  static const char *geometryError(int32_t slotSize, int32_t numElem);

  uint32_t slotIndex(int64_t address) const {
    uint32_t Sum = static_cast<uint32_t>(static_cast<uint64_t>(address) +
                                         static_cast<uint64_t>(address >> 8));
    // Sum % numElem without a division: exact for every 32-bit Sum and
    // divisor (Lemire, Kaser and Kurz, "Faster remainder by direct
    // computation", 2019).
    uint64_t Low = modMagic * Sum;
    return static_cast<uint32_t>(
        (static_cast<unsigned __int128>(Low) * static_cast<uint32_t>(numElem)) >>
        64);
  }
  const uint8_t *slot(int64_t address) const {
    return slotAt(slotIndex(address));
  }
  uint8_t *slotAt(uint32_t index) const {
    return data + static_cast<uint64_t>(index) * slotBytes;
  }
  int32_t bytesPerSlot() const { return slotBytes; }

  int32_t membershipCheck(int64_t address) const {
    const uint8_t *S = slot(address);
    switch (slotBytes) { // each width unrolled
    case 3:
      return readSlot<3>(S);
    case 4:
      return readSlot<4>(S);
    case 2:
      return readSlot<2>(S);
    default:
      return readSlot<1>(S);
    }
  }

  // Returns the previous content; reads and writes the slot in one pass.
  int32_t insert(int64_t address, int32_t value) {
    uint8_t *S = mutableSlot(address);
    switch (slotBytes) {
    case 3:
      return exchangeSlot<3>(S, value);
    case 4:
      return exchangeSlot<4>(S, value);
    case 2:
      return exchangeSlot<2>(S, value);
    default:
      return exchangeSlot<1>(S, value);
    }
  }

  void update(int64_t address, int32_t value) { insert(address, value); }

  void remove(int64_t address) { update(address, 0); }

  // Bytes most significant first: the last byte holds bits 0-7 of the value.
  template <int Bytes> static int32_t readSlot(const uint8_t *S) {
    uint32_t V = 0;
    for (int I = 0; I < Bytes; ++I)
      V = (V << 8) | S[I];
    return static_cast<int32_t>(V);
  }
  template <int Bytes> static int32_t exchangeSlot(uint8_t *S, int32_t value) {
    uint32_t Old = 0;
    for (int I = 0; I < Bytes; ++I) {
      Old = (Old << 8) | S[I];
      S[I] = static_cast<uint8_t>(static_cast<uint32_t>(value) >>
                                  (8 * (Bytes - 1 - I)));
    }
    return static_cast<int32_t>(Old);
  }

private:
  uint8_t *mutableSlot(int64_t address) {
    return const_cast<uint8_t *>(slot(address));
  }

  int32_t slotSize;
  int32_t numElem;
  int32_t numHash; // kept for the interface; one hash is used
  int32_t slotBytes;
  int32_t totalBytes;
  uint8_t *data;
  uint64_t modMagic; // 2^64 / numElem, rounded up, for slotIndex
};

} // namespace __qv

#endif // QV_RTLIB_SIGNATURE_H
