//===- Workers.cpp - Worker threads and their chunk queues ----------------===//
//
// Each worker owns the addresses that workerOf deals to it, so it sees every
// access to them in program order and needs no lock on its shadow memory or
// its dependence map. Chunks reach it through its ring without a lock; its
// mutex serves only a thread of the ring that sleeps. allDepsLock guards the
// shared map while a stopping worker merges into it. No thread holds two
// locks at a time.
//
//===----------------------------------------------------------------------===//

#include "Workers.h"
#include "PerfectShadow.h"
#include "Runtime.h"
#include "ShadowMemory.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace __qv {

AccessInfo **tempAddrChunks = nullptr;
int32_t *tempAddrCount = nullptr;
WorkerQueue *queues = nullptr;
pthread_t *workers = nullptr;
pthread_mutex_t allDepsLock;

static thread_local depMap *myMap = nullptr;

// Dependences this worker has inserted, direct-mapped by a hash of all four
// fields. A loop reports the same few dependences over and over, and the
// sets only grow until mergeDeps, so a repeat found here needs neither the
// map nor the set; a miss costs one insertion that changes nothing.
struct SeenDep {
  LID curr = 0;
  LID depOn = 0;
  char *var = nullptr;
  int32_t type = -1; // -1: empty
};
constexpr uint32_t SEEN_DEPS = 2048; // a power of two
static thread_local SeenDep *seenDeps = nullptr;

inline uint32_t seenIndex(depType type, LID curr, LID depOn, char *var) {
  uint32_t H = static_cast<uint32_t>(curr) * 0x9E3779B1u ^
               static_cast<uint32_t>(depOn) * 0x85EBCA77u ^
               static_cast<uint32_t>(reinterpret_cast<uintptr_t>(var) >> 3) *
                   0xC2B2AE3Du ^
               static_cast<uint32_t>(type);
  return (H ^ (H >> 15)) & (SEEN_DEPS - 1);
}

// QV_DEBUG as the worker started. The settings are fixed by then, and the
// global can share a cache line with the registers that the application
// thread writes on every access; reading it per record would bounce the line.
static thread_local bool workerDebug = false;

// A worker whose queue is empty goes to sleep at once and is woken when
// this many chunks wait for it, so the application thread pays one wake-up
// (a system call, some 15-20 us of its time on a virtual machine) per
// WAKE_BATCH chunks, and an idle worker leaves its processor to the program:
// workers that spun for work slowed the program down, the more the more
// workers there were. Fewer than CHUNK_RING, so that the application thread
// never waits for room on a worker that sleeps.
constexpr uint32_t WAKE_BATCH = CHUNK_RING * 3 / 4;
static_assert(WAKE_BATCH < CHUNK_RING, "a full ring wakes its worker");

// Rounds of the spin of the application thread that waits for room before
// it sleeps: a worker that is behind frees a chunk within microseconds.
constexpr int32_t ROOM_SPIN_ROUNDS = 1000;

static inline void spinPause() {
#if defined(__x86_64__)
  _mm_pause();
#endif
}

static void wakeWorker(WorkerQueue &Q) {
  pthread_mutex_lock(&Q.mutex);
  Q.asleep.store(false, std::memory_order_relaxed);
  pthread_cond_signal(&Q.wake);
  pthread_mutex_unlock(&Q.mutex);
}

// Waits until the slot of chunk number F is no longer queued, that is until
// the worker has taken chunk F - CHUNK_RING.
static void waitForRoom(WorkerQueue &Q, uint32_t F) {
  auto Full = [&] {
    return F - Q.taken.load(std::memory_order_seq_cst) >= CHUNK_RING;
  };
  for (int32_t Round = 0; Round < ROOM_SPIN_ROUNDS; ++Round) {
    if (!Full())
      return;
    spinPause();
  }
  if (Q.asleep.load(std::memory_order_seq_cst))
    wakeWorker(Q);
  pthread_mutex_lock(&Q.mutex);
  // Set before the test, which the worker's advance of `taken` followed by
  // its test of this flag cannot both miss.
  Q.appWaiting.store(true, std::memory_order_seq_cst);
  while (Full())
    pthread_cond_wait(&Q.room, &Q.mutex);
  Q.appWaiting.store(false, std::memory_order_relaxed);
  pthread_mutex_unlock(&Q.mutex);
}

// Makes the next slot of worker w's ring the chunk being filled.
static void startChunk(int32_t w) {
  WorkerQueue &Q = queues[w];
  uint32_t F = Q.filled.load(std::memory_order_relaxed);
  if (F - Q.taken.load(std::memory_order_acquire) >= CHUNK_RING)
    waitForRoom(Q, F);
  tempAddrChunks[w] = Q.chunk(F);
  tempAddrCount[w] = 0;
}

// Publishes the chunk being filled for worker w, holding count records.
static void publishChunk(int32_t w, int32_t count) {
  WorkerQueue &Q = queues[w];
  uint32_t F = Q.filled.load(std::memory_order_relaxed);
  Q.counts[F % CHUNK_RING] = count;
#if QV_STREAM_RECORDS
  _mm_sfence(); // the chunk's streamed records before the worker sees it
#endif
  Q.filled.store(F + 1, std::memory_order_seq_cst);
  // An awake worker finds the chunk without a wake-up. The store above and
  // the worker's flag before its test of `filled` cannot both be missed.
  if (Q.asleep.load(std::memory_order_seq_cst) &&
      F + 1 - Q.taken.load(std::memory_order_acquire) >= WAKE_BATCH)
    wakeWorker(Q);
}

void handOverChunk(int32_t w) {
  publishChunk(w, CHUNK_SIZE);
  startChunk(w);
}

// Maps the chunks of a worker's ring, untouched: its worker faults the pages
// in (populateRing), so that the application thread does not.
static void mapRing(WorkerQueue &Q) {
  void *Block = mmap(nullptr, WorkerQueue::blockBytes(), PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (Block == MAP_FAILED)
    throw std::bad_alloc();
  Q.block = static_cast<AccessInfo *>(Block);
}

// Faults in the pages of a worker's ring without changing their contents,
// while the application thread may already fill the first chunks. Without
// the kernel's support the pages fault in as they are first written, and so
// do those beyond the first POPULATE_BYTES of a ring of large chunks, which
// the program may never reach (the default ring is 750 KB).
constexpr size_t POPULATE_BYTES = size_t(16) << 20;
static void populateRing(WorkerQueue &Q) {
#ifdef MADV_POPULATE_WRITE
  madvise(Q.block, std::min(WorkerQueue::blockBytes(), POPULATE_BYTES),
          MADV_POPULATE_WRITE);
#else
  (void)Q;
#endif
}

void initParallelization() {
  tempAddrChunks = new AccessInfo *[NUM_WORKERS];
  tempAddrCount = new int32_t[NUM_WORKERS];
  queues = new WorkerQueue[NUM_WORKERS];
  workers = new pthread_t[NUM_WORKERS];

  pthread_attr_t Attr;
  pthread_attr_init(&Attr);
  pthread_attr_setdetachstate(&Attr, PTHREAD_CREATE_JOINABLE);
  pthread_mutex_init(&allDepsLock, nullptr);
  for (int32_t I = 0; I < NUM_WORKERS; ++I) {
    WorkerQueue &Q = queues[I];
    pthread_mutex_init(&Q.mutex, nullptr);
    pthread_cond_init(&Q.wake, nullptr);
    pthread_cond_init(&Q.room, nullptr);
    mapRing(Q);
    startChunk(I);
    // A missing worker would leave its queue full for good and the program
    // waiting on it.
    if (pthread_create(&workers[I], &Attr, analyzeDeps,
                       reinterpret_cast<void *>(static_cast<intptr_t>(I))) != 0)
      startupFailure("Cannot start the worker threads.");
  }
  pthread_attr_destroy(&Attr);
}

void finalizeParallelization() {
  if (QV_DEBUG)
    debugLine("BEGIN: finalize parallelization... ");
  for (int32_t I = 0; I < NUM_WORKERS; ++I) {
    // The final partial chunk is published before the stop request, so a
    // worker that sees the stop sees that chunk.
    WorkerQueue &Q = queues[I];
    if (tempAddrCount[I] > 0)
      publishChunk(I, tempAddrCount[I]);
    Q.stop.store(true, std::memory_order_seq_cst);
    wakeWorker(Q);
  }
  if (QV_DEBUG) {
    for (int32_t I = 0; I < NUM_WORKERS; ++I) {
      WorkerQueue &Q = queues[I];
      uint32_t Left = Q.filled.load(std::memory_order_acquire) -
                      Q.taken.load(std::memory_order_acquire);
      debugLine(std::to_string(Left));
    }
  }
  for (int32_t I = 0; I < NUM_WORKERS; ++I)
    pthread_join(workers[I], nullptr);

  for (int32_t I = 0; I < NUM_WORKERS; ++I) {
    WorkerQueue &Q = queues[I];
    pthread_mutex_destroy(&Q.mutex);
    pthread_cond_destroy(&Q.wake);
    pthread_cond_destroy(&Q.room);
    munmap(Q.block, WorkerQueue::blockBytes());
  }
  pthread_mutex_destroy(&allDepsLock);
  delete[] tempAddrCount;
  delete[] tempAddrChunks;
  delete[] queues;
  delete[] workers;
  tempAddrCount = nullptr;
  tempAddrChunks = nullptr;
  queues = nullptr;
  workers = nullptr;
  if (QV_DEBUG)
    debugLine("END: finalize parallelization... ");
}

// Enters a dependence that the cache did not hold.
__attribute__((noinline)) static void enterDep(SeenDep &Seen, depType type,
                                               LID curr, LID depOn, char *var) {
  depSet *&Deps = (*myMap)[curr];
  if (!Deps)
    Deps = new depSet();
  Deps->insert(Dep{type, depOn, var});
  Seen = SeenDep{curr, depOn, var, type};
}

__attribute__((noinline)) static void traceDep(depType type, LID curr,
                                               LID depOn) {
  debugLine("inserted dep [" + qvutil::decodeLID(curr) + ", " +
            depTypeName(type) + ", " + qvutil::decodeLID(depOn) +
            "] into deps (" + std::to_string(myMap->size()) + ")");
}

// The body of addDep, inlined into the record loop.
static inline void insertDep(depType type, LID curr, LID depOn, char *var) {
  if (type == WAW && depOn == 0)
    type = INIT;
  SeenDep &Seen = seenDeps[seenIndex(type, curr, depOn, var)];
  if (Seen.curr != curr || Seen.depOn != depOn || Seen.var != var ||
      Seen.type != type)
    enterDep(Seen, type, curr, depOn, var);
  if (workerDebug)
    traceDep(type, curr, depOn);
}

void addDep(depType type, LID curr, LID depOn, char *var) {
  insertDep(type, curr, depOn, var);
}

void mergeDeps() {
  pthread_mutex_lock(&allDepsLock); // guards allDeps
  for (auto &Entry : *myMap) {
    depSet *&Merged = (*allDeps)[Entry.first];
    if (!Merged)
      Merged = new depSet();
    Merged->insert(Entry.second->begin(), Entry.second->end());
  }
  pthread_mutex_unlock(&allDepsLock);
  for (auto &Entry : *myMap)
    delete Entry.second;
  delete myMap;
  myMap = nullptr;
}

// Records ahead of the one being replayed whose shadow cells are
// prefetched: the cells of an array sweep are cache misses, and a few in
// flight at once cost little more than one.
constexpr int32_t PREFETCH_AHEAD = 8;
constexpr int32_t AHEAD_RING = 16; // a power of two above PREFETCH_AHEAD
// The records themselves were streamed to memory by the application thread,
// so they are fetched further ahead still.
constexpr int32_t RECORDS_AHEAD = 32;

// Replays one chunk against the worker's shadow memory, through a view
// (ShadowMemory::Slots or PerfectShadow::Slots).
template <typename View>
static void analyzeChunk(const View &Cells, const AccessInfo *Chunk,
                         int32_t Count) {
  typename View::Position Ahead[AHEAD_RING];
  for (int32_t I = 0; I < Count && I < PREFETCH_AHEAD; ++I) {
    Ahead[I] = Cells.locate(Chunk[I].addr);
    Cells.prefetch(Ahead[I]);
  }
  for (int32_t I = 0; I < Count; ++I) {
    if (I + RECORDS_AHEAD < Count)
      __builtin_prefetch(&Chunk[I + RECORDS_AHEAD]);
    if (I + PREFETCH_AHEAD < Count) {
      typename View::Position P = Cells.locate(Chunk[I + PREFETCH_AHEAD].addr);
      Cells.prefetch(P);
      Ahead[(I + PREFETCH_AHEAD) & (AHEAD_RING - 1)] = P;
    }
    const AccessInfo &Rec = Chunk[I];
    auto Cell = Cells.entry(Ahead[I & (AHEAD_RING - 1)], Rec.addr);
    LID L = Rec.lid;
    if (Rec.isRead) {
      if (Rec.noDependence) {
        Cell.setRead(L);
        continue;
      }
      LID W = Cell.lastWrite();
      if (W != 0) {
        Cell.setRead(L);
        insertDep(RAW, L, W, Rec.var);
      }
      continue;
    }
    if (Rec.noDependence) {
      Cell.exchangeWrite(L);
      continue;
    }
    LID W = Cell.exchangeWrite(L);
    if (W == 0) {
      insertDep(INIT, L, 0, Rec.var);
      continue;
    }
    LID R = Cell.lastRead();
    if (R != 0) {
      insertDep(WAR, L, R, Rec.var);
      Cell.setRead(0); // report the read once
    } else {
      insertDep(WAW, L, W, Rec.var);
    }
  }
}

// A worker that was woken wakes the other sleeping workers whose queues hold
// at least CHAIN_BATCH chunks. A program's records spread evenly over the
// workers, so their batches fill at about the same pace, and each wake-up
// that a worker does is one that the application thread does not pay.
constexpr uint32_t CHAIN_BATCH = WAKE_BATCH / 3;

static void wakeOthers(int32_t I) {
  for (int32_t J = 0; J < NUM_WORKERS; ++J) {
    WorkerQueue &O = queues[J];
    if (J != I && O.asleep.load(std::memory_order_seq_cst) &&
        O.filled.load(std::memory_order_acquire) -
                O.taken.load(std::memory_order_acquire) >=
            CHAIN_BATCH)
      wakeWorker(O);
  }
}

// Analyses chunks in the order published until the queue is empty and a stop
// is requested.
template <typename View> static void drainQueue(int32_t I, const View &Cells) {
  WorkerQueue &Q = queues[I];
  uint32_t T = 0; // chunks taken
  while (true) {
    if (Q.filled.load(std::memory_order_acquire) != T) {
      analyzeChunk(Cells, Q.chunk(T), Q.counts[T % CHUNK_RING]);
      Q.taken.store(++T, std::memory_order_seq_cst);
      // The store above and the application thread's flag before its test
      // of `taken` cannot both be missed.
      if (Q.appWaiting.load(std::memory_order_seq_cst)) {
        pthread_mutex_lock(&Q.mutex);
        pthread_cond_signal(&Q.room);
        pthread_mutex_unlock(&Q.mutex);
      }
      continue;
    }
    if (Q.stop.load(std::memory_order_acquire)) {
      // The last chunk was published before the stop.
      if (Q.filled.load(std::memory_order_acquire) == T)
        break;
      continue;
    }
    pthread_mutex_lock(&Q.mutex);
    Q.asleep.store(true, std::memory_order_seq_cst);
    bool Slept = false;
    while (Q.asleep.load(std::memory_order_relaxed) &&
           Q.filled.load(std::memory_order_seq_cst) == T &&
           !Q.stop.load(std::memory_order_acquire)) {
      pthread_cond_wait(&Q.wake, &Q.mutex);
      Slept = true;
    }
    Q.asleep.store(false, std::memory_order_relaxed);
    pthread_mutex_unlock(&Q.mutex);
    if (Slept)
      wakeOthers(I);
  }
}

void *analyzeDeps(void *arg) {
  int32_t I = static_cast<int32_t>(reinterpret_cast<intptr_t>(arg));
  myMap = new depMap();
  workerDebug = QV_DEBUG;
  // The concrete type lets the compiler inline the shadow operations. The
  // signatures are the largest allocation of start-up.
  PerfectShadow *Exact = nullptr;
  ShadowMemory *Signatures = nullptr;
  try {
    seenDeps = new SeenDep[SEEN_DEPS];
    if (USE_PERFECT)
      Exact = new PerfectShadow();
    else
      Signatures = new ShadowMemory(SIG_ELEM_BIT, SIG_NUM_ELEM, SIG_NUM_HASH);
  } catch (const std::bad_alloc &) {
    workerAllocationFailure();
  }
  populateRing(queues[I]);
  // One record loop per shadow kind and slot width, each fully inlined.
  if (Exact) {
    drainQueue(I, PerfectShadow::Slots(*Exact));
  } else {
    switch (Signatures->slotBytes()) {
    case 3:
      drainQueue(I, ShadowMemory::Slots<3>(*Signatures));
      break;
    case 4:
      drainQueue(I, ShadowMemory::Slots<4>(*Signatures));
      break;
    case 2:
      drainQueue(I, ShadowMemory::Slots<2>(*Signatures));
      break;
    default:
      drainQueue(I, ShadowMemory::Slots<1>(*Signatures));
      break;
    }
  }
  // Nothing reads or writes the ring any more. Its pages are released here,
  // alongside the other workers, rather than by the application thread's
  // unmap in finalizeParallelization, one ring after the other.
  madvise(queues[I].block, WorkerQueue::blockBytes(), MADV_DONTNEED);
  delete Exact;
  delete Signatures;
  mergeDeps();
  delete[] seenDeps;
  seenDeps = nullptr;
  if (workerDebug)
    debugLine("thread " + std::to_string(I) + " exits... ");
  return nullptr;
}

} // namespace __qv
