/*
 * Checks Signature, a table of fixed-width slots indexed by a hash of the address. The tests cover
 * the hash, the byte layout inside a slot, the insert, update and remove operations, and the
 * limits on width and slot count. Two addresses with the same slot index share one value, so
 * several tests first search for an address pair with the index relation they need.
 */
#include "Signature.h"

#include <gtest/gtest.h>

#include <vector>

using namespace __qv;

namespace {

// The index is (address + (address >> 8)) modulo the slot count. For 4096 the shifted part is 16,
// which gives 4112.
TEST(Signature, SlotIndexHashesAddressPlusShiftedAddress) {
  Signature Sig(24, 270000, 2);
  EXPECT_EQ(Sig.slotIndex(4096), 4096u + 16u);
  EXPECT_EQ(Sig.slotIndex(0), 0u);
  // The sum is cut to 32 bits before the modulo.
  int64_t High = (int64_t(1) << 32) + 256;
  // High >> 8 is 2^24 + 1 and the low 32 bits of High are 256, so the cut sum is 16777473 and the
  // slot 37473. Without the cut it would be 114769.
  EXPECT_EQ(Sig.slotIndex(High), ((256u + (1u << 24) + 1u) % 270000u));
  // 273046 + 1066 = 4096 + 16 + 270000: one slot.
  EXPECT_EQ(Sig.slotIndex(273046), 4112u);
}

TEST(Signature, SlotIndexIsTheRemainderForEverySlotCount) {
  for (int32_t Slots : {1, 2, 3, 1000, 65537, 270000, (1 << 24) + 1}) {
    // One byte per slot keeps the largest table at about 16 MiB.
    Signature Sig(8, Slots, 2);
    uint64_t X = 0x123456789abcdefull;
    for (int N = 0; N < 2000; ++N) {
      X = X * 6364136223846793005ull + 1442695040888963407ull;
      int64_t Addr = static_cast<int64_t>(X);
      // Only address bits 0 to 39 reach the result, because the shift moves bit 39 to bit 31 and
      // the cast drops everything above.
      uint32_t Sum = static_cast<uint32_t>(X + (Addr >> 8));
      ASSERT_EQ(Sig.slotIndex(Addr), Sum % static_cast<uint32_t>(Slots))
          << Slots << " slots, address " << Addr;
    }
  }
}

TEST(Signature, AddressesSharingASlotShareTheirValue) {
  Signature Sig(24, 270000, 2);
  int64_t A = 0x7f0000001000;
  int64_t B = A + 1;
  while (Sig.slotIndex(B) != Sig.slotIndex(A))
    ++B;
  // Reading through B finds the 77 stored for A, and inserting 88 through B returns that 77 and
  // replaces it for A as well.
  Sig.insert(A, 77);
  EXPECT_EQ(Sig.membershipCheck(B), 77);
  EXPECT_EQ(Sig.insert(B, 88), 77);
  EXPECT_EQ(Sig.membershipCheck(A), 88);
}

// Copies the raw slot bytes so that their order is checked without membershipCheck. N must not
// exceed the slot's width in bytes.
std::vector<uint8_t> slotBytes(const Signature &Sig, int64_t Addr, int N) {
  const uint8_t *S = Sig.slot(Addr);
  return std::vector<uint8_t>(S, S + N);
}

// Narrow slots keep the low bytes and read back without sign extension, so -1 becomes 16777215 in
// 24 bits but stays -1 in 32.
TEST(Signature, MostSignificantByteFirstAndCutToWidth) {
  const struct {
    int32_t Width;
    int32_t Value;
    std::vector<uint8_t> Bytes;
    int32_t ReadBack;
  } Cases[] = {
      {24, 0x010203, {1, 2, 3}, 0x010203},
      {24, 0x01020304, {2, 3, 4}, 0x020304},
      {24, -1, {0xff, 0xff, 0xff}, 16777215},
      {32, 0x01020304, {1, 2, 3, 4}, 0x01020304},
      {32, -1, {0xff, 0xff, 0xff, 0xff}, -1},
      {16, 0x01020304, {3, 4}, 0x0304},
      {8, 0x01020304, {4}, 4},
  };
  for (const auto &C : Cases) {
    Signature Sig(C.Width, 1000, 2);
    int64_t Addr = 0x5000;
    EXPECT_EQ(Sig.insert(Addr, C.Value), 0);
    EXPECT_EQ(slotBytes(Sig, Addr, C.Width / 8), C.Bytes)
        << "width " << C.Width;
    EXPECT_EQ(Sig.membershipCheck(Addr), C.ReadBack) << "width " << C.Width;
  }
}

TEST(Signature, NeighbouringSlotsKeepTheirOwnValues) {
  for (int32_t Width : {8, 16, 24, 32}) {
    Signature Sig(Width, 1000, 2);
    int64_t A = 0x5000;
    int64_t B = A + 1;
    while (Sig.slotIndex(B) != Sig.slotIndex(A) + 1)
      ++B;
    // Values that fit every width, so both read back whole.
    Sig.insert(A, 0x5a);
    // 0xa5 is the bitwise complement of 0x5a, so bits leaking between the neighbours would show.
    Sig.insert(B, 0xa5);
    EXPECT_EQ(Sig.membershipCheck(A), 0x5a) << "width " << Width;
    EXPECT_EQ(Sig.membershipCheck(B), 0xa5) << "width " << Width;
    EXPECT_EQ(Sig.slot(B) - Sig.slot(A), Width / 8) << "width " << Width;
  }
}

// A value of 0 means an empty slot, and insert returns whatever the slot held before.
TEST(Signature, InsertUpdateRemove) {
  Signature Sig(24, 270000, 2);
  EXPECT_EQ(Sig.membershipCheck(1234), 0);
  EXPECT_EQ(Sig.insert(1234, 16387), 0);
  EXPECT_EQ(Sig.insert(1234, 16390), 16387);
  Sig.update(1234, 16400);
  EXPECT_EQ(Sig.membershipCheck(1234), 16400);
  Sig.remove(1234);
  EXPECT_EQ(Sig.membershipCheck(1234), 0);
}

// Accepted widths are 8, 16, 24 and 32 bits, and the table size in bytes must fit in int32_t. At
// 24 bits, 715827882 slots take 2147483646 bytes and pass, while one slot more takes 2147483649
// and fails.
TEST(Signature, GeometryCheck) {
  const struct {
    int32_t Width;
    int32_t Slots;
    bool Accepted;
  } Cases[] = {
      {8, 270000, true},      {16, 270000, true},     {24, 270000, true},
      {32, 270000, true},     {20, 270000, false},    {0, 270000, false},
      {40, 270000, false},    {-8, 270000, false},    {7, 270000, false},
      {24, 715827882, true},  {24, 715827883, false}, {32, 536870911, true},
      {32, 536870912, false}, {8, INT32_MAX, true},
  };
  for (const auto &C : Cases)
    EXPECT_EQ(Signature::geometryError(C.Width, C.Slots) == nullptr, C.Accepted)
        << C.Width << " bits, " << C.Slots << " slots";
  EXPECT_STREQ(Signature::geometryError(20, 10),
               "slotSize must be byte aligned!");
}

TEST(SignatureDeathTest, RefusesWidthThatIsNotByteAligned) {
  EXPECT_DEATH(Signature(20, 10, 2),
               "Signature.cpp.*slotSize must be byte aligned!");
}

} // namespace
