//===- Workers.h - Chunk queues and worker threads -------------*- C++ -*-===//
//
// Per-worker state, arrays of NUM_WORKERS entries created by
// initParallelization. The application thread fills tempAddrChunks[w] and
// hands each full chunk to worker w through the worker's queue, without a
// lock; the worker replays it against its own shadow memory.
//
//===----------------------------------------------------------------------===//
#ifndef QV_RTLIB_WORKERS_H
#define QV_RTLIB_WORKERS_H

#include "Runtime.h"
#include "Types.h"

#include <atomic>
#include <pthread.h>

// On x86-64 the application thread writes access records with streaming
// (non-temporal) stores: the chunk lines were last read by a worker, and
// taking each line back into the application thread's cache stalled it on
// every record. The records reach memory without that round trip; a store
// fence before a chunk is published makes them visible to the worker that
// takes it.
#if defined(__x86_64__)
#define QV_STREAM_RECORDS 1
#include <immintrin.h>
#else
#define QV_STREAM_RECORDS 0
#endif

namespace __qv {

// Chunks in a worker's ring: the application thread fills one while the
// others wait for the worker; when all of them wait, the application thread
// waits for that worker, so memory stays bounded however far it runs ahead.
constexpr uint32_t CHUNK_RING = 64; // a power of two

// Worker of an address. A multiplicative hash of all its bits, so that
// aligned data spreads over every worker whatever NUM_WORKERS is; one
// address always goes to one worker.
inline int32_t workerOf(int64_t addr) {
  uint64_t Mixed = static_cast<uint64_t>(addr) * 0x9E3779B97F4A7C15ull;
  return static_cast<int32_t>(
      ((Mixed >> 32) * static_cast<uint64_t>(NUM_WORKERS)) >> 32);
}

extern AccessInfo **tempAddrChunks; // chunk being filled, application thread
extern int32_t *tempAddrCount;      // records in it, application thread

// One worker's queue: a ring of chunks that the application thread fills in
// turn and the worker analyses in the same order. One producer, one
// consumer, no lock on the way: the application thread publishes a chunk by
// advancing `filled`, the worker frees it by advancing `taken`; the chunk
// pointers and counts are written before the advance that publishes them.
// The mutex and conditions serve only a thread that goes to sleep. The two
// counters have a cache line each, so that one thread's advance does not
// disturb the other's.
struct WorkerQueue {
  alignas(64) std::atomic<uint32_t> filled{0}; // chunks published
  alignas(64) std::atomic<uint32_t> taken{0};  // chunks analysed
  alignas(64) std::atomic<bool> asleep{false}; // worker waits on `wake`
  std::atomic<bool> appWaiting{false};         // application waits on `room`
  std::atomic<bool> stop{false};               // no chunk after `filled`
  AccessInfo *block = nullptr;     // CHUNK_RING chunks of CHUNK_SIZE records
  int32_t counts[CHUNK_RING] = {}; // records of published chunks
  pthread_mutex_t mutex;
  pthread_cond_t wake, room;

  // The slot of chunk number N.
  AccessInfo *chunk(uint32_t N) const {
    return block + static_cast<size_t>(N % CHUNK_RING) * CHUNK_SIZE;
  }
  static size_t blockBytes() {
    return static_cast<size_t>(CHUNK_RING) * static_cast<size_t>(CHUNK_SIZE) *
           sizeof(AccessInfo);
  }
};
extern WorkerQueue *queues;
extern pthread_t *workers;
extern pthread_mutex_t allDepsLock; // guards allDeps during the merges

void initParallelization();
void finalizeParallelization();
// Queues tempAddrChunks[w], which is full, and starts a new one.
void handOverChunk(int32_t w);
void *analyzeDeps(void *arg);
void addDep(depType type, LID curr, LID depOn, char *var);
void mergeDeps();

} // namespace __qv

#endif // QV_RTLIB_WORKERS_H
