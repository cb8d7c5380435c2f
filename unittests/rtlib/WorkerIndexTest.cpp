/*
 * Compares WorkerIndex with the built-in remainder operator. For each divisor, init runs once, and
 * then fixed edge addresses and 40000 pseudo-random ones go through the same object.
 */
#include "WorkerIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

using namespace __qv;

namespace {

// The multiply-and-shift remainder must equal addr % divisor for every
// address, the edges of the exact range and negative addresses included.
TEST(WorkerIndexTest, MatchesRemainder) {
  const int64_t Max = std::numeric_limits<int64_t>::max();
  const int64_t Min = std::numeric_limits<int64_t>::min();
  // Powers of two sit beside odd and prime divisors, from 1 up to the largest int32_t.
  const int32_t Divisors[] = {1,
                              2,
                              3,
                              5,
                              7,
                              8,
                              15,
                              16,
                              100,
                              1000,
                              1 << 20,
                              65537,
                              1000003,
                              (1 << 30) + 1,
                              std::numeric_limits<int32_t>::max()};
  // The fixed seed repeats the same addresses in every run, so a failure can be reproduced.
  std::mt19937_64 Rng(12345);
  for (int32_t D : Divisors) {
    WorkerIndex Index;
    Index.init(D);
    std::vector<int64_t> Addrs = {0,
                                  1,
                                  D - 1,
                                  D,
                                  D + 1,
                                  2 * int64_t(D) - 1,
                                  Max,
                                  Max - 1,
                                  Max - D,
                                  Max / 2,
                                  int64_t(1) << 62,
                                  -1,
                                  -D,
                                  -int64_t(D) - 1,
                                  Min,
                                  Min + 1,
                                  0x7ffd12345678,
                                  0x55555555aaa8};
    for (int I = 0; I < 20000; ++I) {
      uint64_t R = Rng();
      Addrs.push_back(static_cast<int64_t>(R));             // any sign
      // The low six bits of R choose a shift of 0 to 63. The shift is unsigned and fills with
      // zeros, so a shift of 60 leaves a value below 16.
      Addrs.push_back(static_cast<int64_t>(R >> (R & 63))); // any magnitude
    }
    // The remainder takes the sign of the address, so -1 with divisor 5 must give -1, not 4.
    for (int64_t A : Addrs)
      ASSERT_EQ(Index.of(A), static_cast<int32_t>(A % D))
          << "address " << A << " divisor " << D;
  }
}

} // namespace
