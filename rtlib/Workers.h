//===- Workers.h - Chunk queues and worker threads -------------*- C++ -*-===//
//
// Per-worker state, arrays of NUM_WORKERS entries created by
// initParallelization. The application thread fills tempAddrChunks[w]
// without locks and hands each full chunk to worker w under
// addrChunkMutexes[w]; the worker replays it against its own shadow memory.
//
//===----------------------------------------------------------------------===//
#ifndef QV_RTLIB_WORKERS_H
#define QV_RTLIB_WORKERS_H

#include "Runtime.h"
#include "Types.h"

#include <atomic>
#include <pthread.h>
#include <queue>
#include <utility>
#include <vector>

// On x86-64 the application thread writes access records with streaming
// (non-temporal) stores: the chunk lines were last read by a worker, and
// taking each line back into the application thread's cache stalled it on
// every record. The records reach memory without that round trip; a store
// fence before a chunk is queued makes them visible to the worker that takes
// it under the queue's mutex.
#if defined(__x86_64__)
#define QV_STREAM_RECORDS 1
#include <immintrin.h>
#else
#define QV_STREAM_RECORDS 0
#endif

namespace __qv {

// A queued chunk and the number of records it holds.
typedef std::pair<AccessInfo *, int32_t> QueuedChunk;

// Chunks a worker's queue may hold; when it is full the application thread
// waits for that worker, so memory stays bounded however far it runs ahead.
constexpr size_t MAX_QUEUED_CHUNKS = 64;

// Analysed chunks a worker keeps for the application thread to fill again,
// so that a hand-over allocates nothing in the steady state.
constexpr size_t MAX_SPARE_CHUNKS = 8;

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
extern std::queue<QueuedChunk> *chunks; // guarded by addrChunkMutexes
// Cleared by a worker that goes to sleep, set to wake it; guarded by
// addrChunkMutexes.
extern bool *addrChunkPresent;
extern bool *stop;                      // guarded by addrChunkMutexes
extern std::vector<AccessInfo *> *spareChunks; // guarded by addrChunkMutexes
// Chunks queued so far for one worker, written by the application thread
// under the worker's mutex and read without it by the worker while it spins
// for work before it sleeps (a hint only: the queue is the truth). One cache
// line each, so that a hand-over disturbs no other worker's spin.
struct alignas(64) QueuedHint {
  std::atomic<uint32_t> count{0};
};
extern QueuedHint *queuedHint;
extern pthread_mutex_t *addrChunkMutexes;
extern pthread_cond_t *addrChunkPresentConds; // worker waits for work
extern pthread_cond_t *addrChunkRoomConds;    // application waits for room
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
