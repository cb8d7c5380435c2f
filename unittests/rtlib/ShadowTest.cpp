#include "PerfectShadow.h"
#include "ShadowMemory.h"

#include <gtest/gtest.h>

#include <memory>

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
