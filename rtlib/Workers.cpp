//===- Workers.cpp - Worker threads and their chunk queues ----------------===//
//
// Each worker owns the addresses congruent to its number modulo NUM_WORKERS,
// so it sees every access to them in program order and needs no lock on its
// shadow memory or its dependence map. Its mutex guards only its queue and
// its two flags; allDepsLock guards the shared map while a stopping worker
// merges into it. No thread holds two locks at a time.
//
//===----------------------------------------------------------------------===//

#include "Workers.h"
#include "PerfectShadow.h"
#include "Runtime.h"
#include "ShadowMemory.h"

#include <cstdint>
#include <new>

namespace __qv {

AccessInfo **tempAddrChunks = nullptr;
int32_t *tempAddrCount = nullptr;
std::queue<QueuedChunk> *chunks = nullptr;
bool *addrChunkPresent = nullptr;
bool *stop = nullptr;
std::vector<AccessInfo *> *spareChunks = nullptr;
QueuedHint *queuedHint = nullptr;
pthread_mutex_t *addrChunkMutexes = nullptr;
pthread_cond_t *addrChunkPresentConds = nullptr;
pthread_cond_t *addrChunkRoomConds = nullptr;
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

// Only the application thread writes a hint, so it needs no atomic update.
static void bumpHint(int32_t w) {
  std::atomic<uint32_t> &Count = queuedHint[w].count;
  Count.store(Count.load(std::memory_order_relaxed) + 1,
              std::memory_order_relaxed);
}

// Chunks that wake a sleeping worker; at most MAX_QUEUED_CHUNKS, so that the
// application thread never waits for room on a worker that sleeps.
constexpr size_t WAKE_BATCH = 4;
static_assert(WAKE_BATCH <= MAX_QUEUED_CHUNKS, "a full queue wakes its worker");

// Appends a chunk to worker w's queue. Called with addrChunkMutexes[w] held;
// waits (releasing it) while the queue is full.
static void queueChunkLocked(int32_t w, AccessInfo *chunk, int32_t count) {
  while (chunks[w].size() >= MAX_QUEUED_CHUNKS)
    pthread_cond_wait(&addrChunkRoomConds[w], &addrChunkMutexes[w]);
#if QV_STREAM_RECORDS
  _mm_sfence(); // the chunk's streamed records before the worker sees it
#endif
  chunks[w].push(QueuedChunk(chunk, count));
  bumpHint(w);
  // A worker that went to sleep is woken once a few chunks wait for it, so
  // the wake-up (a system call on this thread) is paid once per few chunks;
  // an awake worker finds the chunk without one.
  if (!addrChunkPresent[w] && chunks[w].size() >= WAKE_BATCH) {
    addrChunkPresent[w] = true;
    pthread_cond_signal(&addrChunkPresentConds[w]);
  }
}

void handOverChunk(int32_t w) {
  // Guards worker w's queue, work-present flag and spare chunks.
  pthread_mutex_lock(&addrChunkMutexes[w]);
  queueChunkLocked(w, tempAddrChunks[w], CHUNK_SIZE);
  AccessInfo *Next = nullptr;
  if (!spareChunks[w].empty()) {
    Next = spareChunks[w].back();
    spareChunks[w].pop_back();
  }
  pthread_mutex_unlock(&addrChunkMutexes[w]);
  tempAddrChunks[w] = Next ? Next : new AccessInfo[CHUNK_SIZE];
  tempAddrCount[w] = 0;
}

void initParallelization() {
  tempAddrChunks = new AccessInfo *[NUM_WORKERS];
  tempAddrCount = new int32_t[NUM_WORKERS];
  chunks = new std::queue<QueuedChunk>[NUM_WORKERS];
  addrChunkPresent = new bool[NUM_WORKERS];
  stop = new bool[NUM_WORKERS];
  spareChunks = new std::vector<AccessInfo *>[NUM_WORKERS];
  queuedHint = new QueuedHint[NUM_WORKERS];
  addrChunkMutexes = new pthread_mutex_t[NUM_WORKERS];
  addrChunkPresentConds = new pthread_cond_t[NUM_WORKERS];
  addrChunkRoomConds = new pthread_cond_t[NUM_WORKERS];
  workers = new pthread_t[NUM_WORKERS];

  pthread_attr_t Attr;
  pthread_attr_init(&Attr);
  pthread_attr_setdetachstate(&Attr, PTHREAD_CREATE_JOINABLE);
  pthread_mutex_init(&allDepsLock, nullptr);
  for (int32_t I = 0; I < NUM_WORKERS; ++I) {
    addrChunkPresent[I] = false;
    stop[I] = false;
    tempAddrCount[I] = 0;
    tempAddrChunks[I] = new AccessInfo[CHUNK_SIZE];
    pthread_mutex_init(&addrChunkMutexes[I], nullptr);
    pthread_cond_init(&addrChunkPresentConds[I], nullptr);
    pthread_cond_init(&addrChunkRoomConds[I], nullptr);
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
    // The stop request and the final partial chunk reach the worker in one
    // critical section, so it cannot end before that chunk is queued.
    pthread_mutex_lock(&addrChunkMutexes[I]);
    if (tempAddrCount[I] > 0) {
      queueChunkLocked(I, tempAddrChunks[I], tempAddrCount[I]);
      tempAddrChunks[I] = nullptr;
    }
    stop[I] = true;
    addrChunkPresent[I] = true;
    bumpHint(I);
    pthread_cond_signal(&addrChunkPresentConds[I]);
    pthread_mutex_unlock(&addrChunkMutexes[I]);
  }
  if (QV_DEBUG) {
    for (int32_t I = 0; I < NUM_WORKERS; ++I) {
      pthread_mutex_lock(&addrChunkMutexes[I]);
      size_t Left = chunks[I].size();
      pthread_mutex_unlock(&addrChunkMutexes[I]);
      debugLine(std::to_string(Left));
    }
  }
  for (int32_t I = 0; I < NUM_WORKERS; ++I)
    pthread_join(workers[I], nullptr);

  for (int32_t I = 0; I < NUM_WORKERS; ++I) {
    pthread_mutex_destroy(&addrChunkMutexes[I]);
    pthread_cond_destroy(&addrChunkPresentConds[I]);
    pthread_cond_destroy(&addrChunkRoomConds[I]);
    delete[] tempAddrChunks[I]; // an empty chunk that was never queued
    for (AccessInfo *Spare : spareChunks[I])
      delete[] Spare;
  }
  pthread_mutex_destroy(&allDepsLock);
  delete[] chunks;
  delete[] tempAddrCount;
  delete[] tempAddrChunks;
  delete[] addrChunkPresent;
  delete[] stop;
  delete[] spareChunks;
  delete[] queuedHint;
  delete[] addrChunkMutexes;
  delete[] addrChunkPresentConds;
  delete[] addrChunkRoomConds;
  delete[] workers;
  chunks = nullptr;
  tempAddrCount = nullptr;
  tempAddrChunks = nullptr;
  addrChunkPresent = nullptr;
  stop = nullptr;
  spareChunks = nullptr;
  queuedHint = nullptr;
  addrChunkMutexes = nullptr;
  addrChunkPresentConds = nullptr;
  addrChunkRoomConds = nullptr;
  workers = nullptr;
  if (QV_DEBUG)
    debugLine("END: finalize parallelization... ");
}

// The body of addDep, inlined into the record loop.
static inline void insertDep(depType type, LID curr, LID depOn, char *var) {
  if (type == WAW && depOn == 0)
    type = INIT;
  SeenDep &Seen = seenDeps[seenIndex(type, curr, depOn, var)];
  if (Seen.curr != curr || Seen.depOn != depOn || Seen.var != var ||
      Seen.type != type) {
    depSet *&Deps = (*myMap)[curr];
    if (!Deps)
      Deps = new depSet();
    Deps->insert(Dep{type, depOn, var});
    Seen = SeenDep{curr, depOn, var, type};
  }
  if (workerDebug)
    debugLine("inserted dep [" + qvutil::decodeLID(curr) + ", " +
              depTypeName(type) + ", " + qvutil::decodeLID(depOn) +
              "] into deps (" + std::to_string(myMap->size()) + ")");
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

// Replays one chunk against the worker's shadow memory.
template <typename ShadowT>
static void analyzeChunk(ShadowT *SMem, const AccessInfo *Chunk,
                         int32_t Count) {
  for (int32_t I = 0; I < Count; ++I) {
    const AccessInfo &Rec = Chunk[I];
    int64_t A = Rec.addr;
    LID L = Rec.lid;
    if (Rec.isRead) {
      if (Rec.noDependence) {
        SMem->insertToRead(A, L);
        continue;
      }
      LID W = SMem->testInWrite(A);
      if (W != 0) {
        SMem->insertToRead(A, L);
        insertDep(RAW, L, W, Rec.var);
      }
      continue;
    }
    if (Rec.noDependence) {
      SMem->insertToWrite(A, L);
      continue;
    }
    LID W = SMem->insertToWrite(A, L);
    if (W == 0) {
      insertDep(INIT, L, 0, Rec.var);
      continue;
    }
    LID R = SMem->testInRead(A);
    if (R != 0) {
      insertDep(WAR, L, R, Rec.var);
      SMem->insertToRead(A, 0); // report the read once
    } else {
      insertDep(WAW, L, W, Rec.var);
    }
  }
}

// Rounds of the spin of an idle worker before it sleeps on its condition
// variable: the next chunk usually comes within microseconds, and a worker
// that went to sleep costs the application thread a futex wake-up per chunk.
constexpr int32_t IDLE_SPIN_ROUNDS = 1000;

// Spins while no chunk has been queued since the hint read Seen.
static void spinForWork(int32_t I, uint32_t Seen) {
  for (int32_t Round = 0; Round < IDLE_SPIN_ROUNDS; ++Round) {
    if (queuedHint[I].count.load(std::memory_order_relaxed) != Seen)
      return;
#if defined(__x86_64__)
    _mm_pause();
#endif
  }
}

// Takes chunks until the queue is empty and a stop is requested.
template <typename ShadowT> static void drainQueue(int32_t I, ShadowT *SMem) {
  pthread_mutex_lock(&addrChunkMutexes[I]); // guards queue, flags, spares
  bool Spun = false;
  while (true) {
    if (chunks[I].empty()) {
      if (stop[I])
        break;
      if (!Spun) {
        uint32_t Seen = queuedHint[I].count.load(std::memory_order_relaxed);
        pthread_mutex_unlock(&addrChunkMutexes[I]);
        spinForWork(I, Seen);
        pthread_mutex_lock(&addrChunkMutexes[I]);
        Spun = true;
        continue;
      }
      addrChunkPresent[I] = false;
      while (!addrChunkPresent[I])
        pthread_cond_wait(&addrChunkPresentConds[I], &addrChunkMutexes[I]);
      continue;
    }
    Spun = false;
    QueuedChunk Chunk = chunks[I].front();
    chunks[I].pop();
    pthread_cond_signal(&addrChunkRoomConds[I]);
    pthread_mutex_unlock(&addrChunkMutexes[I]);
    analyzeChunk(SMem, Chunk.first, Chunk.second);
    pthread_mutex_lock(&addrChunkMutexes[I]);
    // A final partial chunk may be of any fill; every chunk has CHUNK_SIZE
    // records of room, so each can be filled again.
    if (spareChunks[I].size() < MAX_SPARE_CHUNKS)
      spareChunks[I].push_back(Chunk.first);
    else
      delete[] Chunk.first;
  }
  delete SMem;
  pthread_mutex_unlock(&addrChunkMutexes[I]);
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
  if (Exact)
    drainQueue(I, Exact);
  else
    drainQueue(I, Signatures);
  mergeDeps();
  delete[] seenDeps;
  seenDeps = nullptr;
  if (workerDebug)
    debugLine("thread " + std::to_string(I) + " exits... ");
  return nullptr;
}

} // namespace __qv
