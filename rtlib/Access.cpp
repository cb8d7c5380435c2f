//===- Access.cpp - Per-access entry points -------------------------------===//
//
// The hot path: called for every instrumented load, store and alloca on the
// application thread. One record store and one comparison per access, none
// for a read that repeats the last read of its address; a full chunk is
// handed to its worker without a lock (handOverChunk).
//
//===----------------------------------------------------------------------===//

#include "Runtime.h"
#include "ThreadCheck.h"
#include "Workers.h"

#include <cstdio>
#include <cstring>

using namespace __qv;

namespace {

// Before start-up there are no chunks; after finalisation nothing is
// recorded. Only the terminated state has a notice.
__attribute__((noinline)) void ignoredAccess(bool isRead) {
  if (!targetTerminated || !QV_DEBUG)
    return;
  debugLine(std::string(isRead ? "__qv_read()" : "__qv_write()") +
            " is not executed since target program has returned from main().");
}

__attribute__((noinline)) void traceAccess(bool isRead, LID lid, int64_t addr) {
  char Hex[32];
  std::snprintf(Hex, sizeof(Hex), "%llx",
                static_cast<unsigned long long>(addr));
  debugLine(std::string(isRead ? "instLoad" : "instStore") +
            " at encoded LID " + std::to_string(lid) + " and addr " + Hex);
}

// Writes one record into the chunk being filled.
inline void storeRecord(AccessInfo &Rec, bool isRead, bool noDependence,
                        LID lid, char *var, int64_t addr) {
#if QV_STREAM_RECORDS
  AccessInfo Val{};
  Val.isRead = isRead;
  Val.noDependence = noDependence;
  Val.lid = lid;
  Val.var = var;
  Val.addr = addr;
  long long Words[sizeof(AccessInfo) / 8];
  std::memcpy(Words, &Val, sizeof(Words));
  long long *Dst = reinterpret_cast<long long *>(&Rec);
  for (size_t I = 0; I < sizeof(AccessInfo) / 8; ++I)
    _mm_stream_si64(&Dst[I], Words[I]);
#else
  Rec.isRead = isRead;
  Rec.noDependence = noDependence;
  Rec.lid = lid;
  Rec.var = var;
  Rec.addr = addr;
#endif
}

// The last read of recently read addresses, direct-mapped by address. A read
// with the same line and name as its address's last read, with no write or
// allocation of the address in between, changes nothing that the worker
// computes: the last write it finds and the last read it stores are the same
// as for that read, and so is its dependence. Such repeats are most of the
// reads of -O0 code (loop counters, bounds, base pointers, scalars read in
// every iteration) and are not recorded; writes and allocations clear the
// entry of their address. Application thread only.
struct LastRead {
  int64_t addr;
  char *var;
  LID lid;
};
constexpr uint32_t LAST_READS = 1024; // a power of two
LastRead lastReads[LAST_READS] = {};

inline LastRead &lastReadOf(int64_t addr) {
  uint64_t A = static_cast<uint64_t>(addr);
  return lastReads[((A >> 2) ^ (A >> 12)) & (LAST_READS - 1)];
}

// True when the read repeats its address's last read; otherwise remembers it.
inline bool repeatsLastRead(LID lid, int64_t addr, char *var) {
  LastRead &Last = lastReadOf(addr);
  if (Last.addr == addr && Last.lid == lid && Last.var == var)
    return true;
  Last = LastRead{addr, var, lid};
  return false;
}

inline void forgetLastRead(int64_t addr) {
  LastRead &Last = lastReadOf(addr);
  if (Last.addr == addr)
    Last = LastRead{0, nullptr, 0};
}

// Inlined into each entry point, so that isRead and noDependence are
// constants there.
__attribute__((always_inline)) inline void
recordAccess(bool isRead, bool noDependence, LID lid, LID recLid, int64_t addr,
             char *var) {
  if (ignoredThread())
    return;
  if (__builtin_expect(!recordingQuietly, 0) &&
      (!qvInited || targetTerminated)) {
    ignoredAccess(isRead);
    return;
  }
  lastCallOrInvoke = 0;
  lastProcessedLine = lid;
  if (__builtin_expect(!recordingQuietly, 0)) {
    // QV_DEBUG: every record is kept, so that the worker traces every
    // dependence.
    traceAccess(isRead, lid, addr);
  } else if (isRead) {
    if (repeatsLastRead(lid, addr, var))
      return;
  } else {
    forgetLastRead(addr);
  }

  int32_t W = workerOf(addr);
  // Loaded once: the record stores may alias the globals for the compiler.
  int32_t *Count = &tempAddrCount[W];
  int32_t N = *Count;
  AccessInfo &Rec = tempAddrChunks[W][N];
  storeRecord(Rec, isRead, noDependence, recLid, var, addr);
  *Count = ++N;
  if (__builtin_expect(N == CHUNK_SIZE, 0))
    handOverChunk(W);
}

} // namespace

namespace __qv {
extern "C" {

void __qv_read(LID lid, int64_t addr, char *var) {
  recordAccess(true, false, lid, lid, addr, var);
}

void __qv_write(LID lid, int64_t addr, char *var) {
  recordAccess(false, false, lid, lid, addr, var);
}

// An allocation clears the last write of the address: the record stores 0.
void __qv_alloca(LID lid, int64_t addr, char *var) {
  recordAccess(false, true, lid, 0, addr, var);
}

void __qv_decl(LID lid, int64_t addr, char *var) {
  __qv_alloca(lid, addr, var);
}

} // extern "C"
} // namespace __qv
