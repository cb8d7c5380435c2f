#include "PerfectShadow.h"
#include "ShadowMemory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace __qv;

namespace {

// 4096 and 273046 share a slot of a 270000-slot signature.
const int64_t A = 4096, B = 273046;

std::unique_ptr<Shadow> makeShadow(bool Perfect, int32_t Width = 24) {
  if (Perfect)
    return std::make_unique<PerfectShadow>();
  return std::make_unique<ShadowMemory>(Width, 270000, 2);
}

TEST(Shadow, OperationsOnBothImplementations) {
  for (bool Perfect : {false, true}) {
    SCOPED_TRACE(Perfect ? "PerfectShadow" : "ShadowMemory");
    auto S = makeShadow(Perfect);
    EXPECT_EQ(S->insertToWrite(A, 16387), 0);
    EXPECT_EQ(S->insertToWrite(A, 16390), 16387);
    EXPECT_EQ(S->testInWrite(A), 16390);
    EXPECT_EQ(S->testInRead(A), 0); // reads and writes are kept apart
    EXPECT_EQ(S->insertToRead(A, 16391), 0);
    S->updateInRead(A, 16392);
    EXPECT_EQ(S->testInRead(A), 16392);
    S->removeFromWrite(A);
    EXPECT_EQ(S->testInWrite(A), 0);
    S->updateInWrite(A, 16393);
    EXPECT_EQ(S->testInWrite(A), 16393);
    S->removeFromRead(A);
    EXPECT_EQ(S->testInRead(A), 0);
  }
}

TEST(Shadow, SlotCollisionIsSharedOnlyBySignatures) {
  auto Sig = makeShadow(false);
  Sig->insertToWrite(A, 16387);
  EXPECT_EQ(Sig->testInWrite(B), 16387);

  auto Exact = makeShadow(true);
  Exact->insertToWrite(A, 16387);
  EXPECT_EQ(Exact->testInWrite(B), 0);
}

TEST(Shadow, NegativeLIDSurvivesOnlyFullWidth) {
  const struct {
    bool Perfect;
    int32_t Width;
    LID ReadBack;
  } Cases[] = {{false, 24, 16777215}, {false, 32, -1}, {true, 0, -1}};
  for (const auto &C : Cases) {
    auto S = makeShadow(C.Perfect, C.Width);
    S->insertToWrite(A, -1);
    EXPECT_EQ(S->testInWrite(A), C.ReadBack) << C.Width;
  }
}

TEST(PerfectShadow, KeepsEveryAddressItSaw) {
  PerfectShadow S;
  S.insertToWrite(A, 16387);
  S.removeFromWrite(A);
  EXPECT_EQ(S.writeEntries(), 1u); // removal leaves the entry with 0
  EXPECT_EQ(S.testInRead(B), 0);
  EXPECT_EQ(S.readEntries(), 1u); // a test enters the address
}

} // namespace

namespace {

// Enough distinct addresses to grow the exact table many times, on both
// sides, with neighbours, aligned strides and addresses far outside user
// memory; every one must read back its own values.
TEST(PerfectShadow, ExactOverManyAddressesAndGrowth) {
  PerfectShadow S;
  std::vector<int64_t> Addrs;
  for (int64_t I = 0; I < 50000; ++I) {
    Addrs.push_back(0x7ffc00000000 + I);     // byte neighbours
    Addrs.push_back(0x555500000000 + I * 8); // aligned doubles
  }
  for (int64_t Far : {int64_t(0), int64_t(-1), INT64_MIN, INT64_MAX,
                      int64_t(1) << 61, -(int64_t(1) << 61) - 1})
    Addrs.push_back(Far);
  for (size_t I = 0; I < Addrs.size(); ++I)
    EXPECT_EQ(S.insertToWrite(Addrs[I], LID(I + 1)), 0);
  for (size_t I = 0; I < Addrs.size(); I += 2)
    EXPECT_EQ(S.insertToRead(Addrs[I], LID(-int64_t(I) - 1)), 0);
  for (size_t I = 0; I < Addrs.size(); ++I) {
    ASSERT_EQ(S.testInWrite(Addrs[I]), LID(I + 1)) << Addrs[I];
    ASSERT_EQ(S.testInRead(Addrs[I]), I % 2 ? 0 : LID(-int64_t(I) - 1))
        << Addrs[I];
  }
  EXPECT_EQ(S.writeEntries(), Addrs.size());
  EXPECT_EQ(S.readEntries(), Addrs.size()); // the odd ones by testInRead
}

} // namespace
