//===- WorkerIndex.h - Address to worker without a division ---*- C++ -*-===//
//
// The worker of an access is addr % NUM_WORKERS. A 64-bit division per
// access is among the costliest steps of the application thread, so the
// divisor's reciprocal is computed once and the remainder is taken by a
// multiply and a shift, exact for every address from 0 to 2^63 - 1.
// Negative addresses keep the plain % and its sign, so that every address
// goes to the same worker as before.
//
//===----------------------------------------------------------------------===//
#ifndef QV_RTLIB_WORKERINDEX_H
#define QV_RTLIB_WORKERINDEX_H

#include <cstdint>

namespace __qv {

class WorkerIndex {
public:
  // divisor >= 1. With l = ceil(log2 divisor) and
  // m = ceil(2^(63+l) / divisor), m < 2^64 and
  // 2^(63+l) <= m * divisor <= 2^(63+l) + 2^l, so
  // n / divisor == (n * m) >> (63 + l) for all 0 <= n < 2^63
  // (division by invariant integers, Granlund and Montgomery). A power of
  // two gets m = 2^63, the shift by l.
  void init(int32_t divisor) {
    d = static_cast<uint64_t>(divisor);
    uint32_t L = 0;
    while ((uint64_t(1) << L) < d)
      ++L;
    shift = 63 + L;
    unsigned __int128 Pow = static_cast<unsigned __int128>(1) << shift;
    m = static_cast<uint64_t>((Pow + d - 1) / d);
  }

  int32_t of(int64_t addr) const {
    if (__builtin_expect(addr < 0, 0))
      return static_cast<int32_t>(addr % static_cast<int64_t>(d));
    uint64_t N = static_cast<uint64_t>(addr);
    uint64_t Q =
        static_cast<uint64_t>((static_cast<unsigned __int128>(N) * m) >> shift);
    return static_cast<int32_t>(N - Q * d);
  }

private:
  uint64_t d = 1;
  uint64_t m = uint64_t(1) << 63;
  uint32_t shift = 63;
};

} // namespace __qv

#endif // QV_RTLIB_WORKERINDEX_H
