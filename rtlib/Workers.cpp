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
pthread_mutex_t *addrChunkMutexes = nullptr;
pthread_cond_t *addrChunkPresentConds = nullptr;
pthread_cond_t *addrChunkRoomConds = nullptr;
pthread_t *workers = nullptr;
pthread_mutex_t allDepsLock;

static thread_local depMap *myMap = nullptr;

// The last Dep of each type that this worker inserted, with the set it went
// into. A loop reports the same dependence over and over, and the sets only
// grow until mergeDeps, so a repeat needs neither the map nor the set.
struct RecentDep {
  LID curr;
  LID depOn;
  char *var;
  depSet *deps;
};
static thread_local RecentDep recentDeps[4];

// QV_DEBUG as the worker started. The settings are fixed by then, and the
// global can share a cache line with the registers that the application
// thread writes on every access; reading it per record would bounce the line.
static thread_local bool workerDebug = false;

// Appends a chunk to worker w's queue. Called with addrChunkMutexes[w] held;
// waits (releasing it) while the queue is full.
static void queueChunkLocked(int32_t w, AccessInfo *chunk, int32_t count) {
  while (chunks[w].size() >= MAX_QUEUED_CHUNKS)
    pthread_cond_wait(&addrChunkRoomConds[w], &addrChunkMutexes[w]);
#if QV_STREAM_RECORDS
  _mm_sfence(); // the chunk's streamed records before the worker sees it
#endif
  addrChunkPresent[w] = true;
  chunks[w].push(QueuedChunk(chunk, count));
  pthread_cond_signal(&addrChunkPresentConds[w]);
}

void handOverChunk(int32_t w) {
  // Guards worker w's queue and work-present flag.
  pthread_mutex_lock(&addrChunkMutexes[w]);
  queueChunkLocked(w, tempAddrChunks[w], CHUNK_SIZE);
  pthread_mutex_unlock(&addrChunkMutexes[w]);
  tempAddrChunks[w] = new AccessInfo[CHUNK_SIZE];
  tempAddrCount[w] = 0;
}

void initParallelization() {
  tempAddrChunks = new AccessInfo *[NUM_WORKERS];
  tempAddrCount = new int32_t[NUM_WORKERS];
  chunks = new std::queue<QueuedChunk>[NUM_WORKERS];
  addrChunkPresent = new bool[NUM_WORKERS];
  stop = new bool[NUM_WORKERS];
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
  }
  pthread_mutex_destroy(&allDepsLock);
  delete[] chunks;
  delete[] tempAddrCount;
  delete[] tempAddrChunks;
  delete[] addrChunkPresent;
  delete[] stop;
  delete[] addrChunkMutexes;
  delete[] addrChunkPresentConds;
  delete[] addrChunkRoomConds;
  delete[] workers;
  chunks = nullptr;
  tempAddrCount = nullptr;
  tempAddrChunks = nullptr;
  addrChunkPresent = nullptr;
  stop = nullptr;
  addrChunkMutexes = nullptr;
  addrChunkPresentConds = nullptr;
  addrChunkRoomConds = nullptr;
  workers = nullptr;
  if (QV_DEBUG)
    debugLine("END: finalize parallelization... ");
}

void addDep(depType type, LID curr, LID depOn, char *var) {
  if (type == WAW && depOn == 0)
    type = INIT;
  RecentDep &Recent = recentDeps[type];
  if (!Recent.deps || Recent.curr != curr || Recent.depOn != depOn ||
      Recent.var != var) {
    depSet *&Deps = (*myMap)[curr];
    if (!Deps)
      Deps = new depSet();
    Deps->insert(Dep{type, depOn, var});
    Recent = RecentDep{curr, depOn, var, Deps};
  }
  if (workerDebug)
    debugLine("inserted dep [" + qvutil::decodeLID(curr) + ", " +
              depTypeName(type) + ", " + qvutil::decodeLID(depOn) +
              "] into deps (" + std::to_string(myMap->size()) + ")");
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
        addDep(RAW, L, W, Rec.var);
      }
      continue;
    }
    if (Rec.noDependence) {
      SMem->insertToWrite(A, L);
      continue;
    }
    LID W = SMem->insertToWrite(A, L);
    if (W == 0) {
      addDep(INIT, L, 0, Rec.var);
      continue;
    }
    LID R = SMem->testInRead(A);
    if (R != 0) {
      addDep(WAR, L, R, Rec.var);
      SMem->insertToRead(A, 0); // report the read once
    } else {
      addDep(WAW, L, W, Rec.var);
    }
  }
}

// Takes chunks until the queue is empty and a stop is requested.
template <typename ShadowT> static void drainQueue(int32_t I, ShadowT *SMem) {
  pthread_mutex_lock(&addrChunkMutexes[I]); // guards queue and flags
  while (true) {
    if (chunks[I].empty()) {
      if (stop[I])
        break;
      addrChunkPresent[I] = false;
      while (!addrChunkPresent[I])
        pthread_cond_wait(&addrChunkPresentConds[I], &addrChunkMutexes[I]);
      continue;
    }
    QueuedChunk Chunk = chunks[I].front();
    chunks[I].pop();
    pthread_cond_signal(&addrChunkRoomConds[I]);
    pthread_mutex_unlock(&addrChunkMutexes[I]);
    analyzeChunk(SMem, Chunk.first, Chunk.second);
    delete[] Chunk.first;
    pthread_mutex_lock(&addrChunkMutexes[I]);
  }
  delete SMem;
  pthread_mutex_unlock(&addrChunkMutexes[I]);
}

void *analyzeDeps(void *arg) {
  int32_t I = static_cast<int32_t>(reinterpret_cast<intptr_t>(arg));
  myMap = new depMap();
  for (RecentDep &Recent : recentDeps)
    Recent.deps = nullptr;
  workerDebug = QV_DEBUG;
  // The concrete type lets the compiler inline the shadow operations. The
  // signatures are the largest allocation of start-up.
  PerfectShadow *Exact = nullptr;
  ShadowMemory *Signatures = nullptr;
  try {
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
  if (workerDebug)
    debugLine("thread " + std::to_string(I) + " exits... ");
  return nullptr;
}

} // namespace __qv
