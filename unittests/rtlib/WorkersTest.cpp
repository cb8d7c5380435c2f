#include "Workers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace __qv;

namespace {

// Aligned data must reach every worker whatever their number: dealing by
// address modulo the count sent every 8-byte aligned access to worker 0
// when the count was 2, 4 or 8.
TEST(Workers, AlignedAddressesSpreadOverEveryWorker) {
  const int32_t Saved = NUM_WORKERS;
  for (int32_t Count : {1, 2, 3, 4, 8, 16}) {
    for (int64_t Stride : {1, 4, 8, 64}) {
      NUM_WORKERS = Count;
      std::vector<int> Load(Count, 0);
      const int Accesses = 8192;
      for (int64_t I = 0; I < Accesses; ++I) {
        int32_t W = workerOf(0x7f3a12345000 + I * Stride);
        ASSERT_GE(W, 0);
        ASSERT_LT(W, Count);
        ++Load[W];
      }
      for (int32_t W = 0; W < Count; ++W) {
        EXPECT_GT(Load[W], Accesses / Count / 2)
            << "worker " << W << " of " << Count << ", stride " << Stride;
        EXPECT_LT(Load[W], Accesses / Count * 2)
            << "worker " << W << " of " << Count << ", stride " << Stride;
      }
    }
  }
  NUM_WORKERS = Saved;
}

} // namespace
