//===- Runtime.cpp - Start-up, finalisation and the dependence file -------===//

#include "Runtime.h"
#include "Signature.h"
#include "ThreadCheck.h"
#include "Workers.h"

#include "quorvex/ExePath.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <pthread.h>
#include <unistd.h>

int32_t SIG_ELEM_BIT = 24;
int32_t SIG_NUM_ELEM = 270000;
int32_t SIG_NUM_HASH = 2;
bool USE_PERFECT = false;
bool QV_DEBUG = false;

namespace __qv {

int32_t CHUNK_SIZE = 500;
int32_t NUM_WORKERS = 3;

bool qvInited = false;
bool targetTerminated = false;
bool recordingQuietly = false;
int32_t FuncStackLevel = 0;
LID lastCallOrInvoke = 0;
LID lastProcessedLine = 0;

std::ofstream *out = nullptr;
std::stack<LoopTableEntry> *loopStack = nullptr;
std::unordered_map<LID, LoopRecord *> *loops = nullptr;
std::unordered_map<LID, std::set<LID> *> *beginFuncs = nullptr;
std::set<LID> *endFuncs = nullptr;
depMap *allDeps = nullptr;
std::unordered_map<std::string, std::set<std::string>> *outPutDeps = nullptr;
BlockSet *bbList = nullptr;

void checkFailed(const char *file, int line, const char *func, const char *cond,
                 const char *msg) {
  std::cerr << file << ":" << line << ": " << func << ": Assertion `" << cond
            << "' failed: " << msg << std::endl;
  std::abort();
}

static const char *const OutOfMemory =
    "Cannot allocate the runtime's memory: CHUNK_SIZE, NUM_WORKERS or the "
    "signature (SIG_NUM_ELEM, SIG_ELEM_BIT) may be too large.";

// The process that started the runtime (its thread is the application
// thread of ThreadCheck.h), and whether finalisation runs from the exit
// handler (finalizeAtExit).
static pid_t runtimePid = 0;
static bool finalizingAtExit = false;

// The profile cannot be completed: nothing more is recorded or written, and
// the run must not end as a success. Inside the exit handler exit cannot be
// called again, so the process ends there after the standard streams are
// flushed.
[[noreturn]] static void writeFailure(int error) {
  std::cerr << "Cannot write the dependence file: " << std::strerror(error)
            << std::endl;
  targetTerminated = true;
  recordingQuietly = false;
  if (finalizingAtExit) {
    std::fflush(nullptr);
    _exit(EXIT_FAILURE);
  }
  std::exit(EXIT_FAILURE);
}

// The stream keeps no error code, but the failed write or close leaves it in
// errno.
static void checkStream() {
  if (out->fail())
    writeFailure(errno != 0 ? errno : EIO);
}

void writeLine(const std::string &line) {
  errno = 0;
  *out << line << '\n';
  out->flush();
  checkStream();
}

void debugLine(const std::string &line) {
  std::string Text = line + "\n";
  std::fwrite(Text.data(), 1, Text.size(), stdout);
  std::fflush(stdout);
}

void startupFailure(const char *msg) {
  std::cerr << msg << std::endl;
  std::exit(EXIT_FAILURE);
}

// On a worker thread exit is no way out: it would run the exit handlers,
// whose finalisation joins this very worker, and the program's destructors
// while the application thread runs on. The first failing worker reports
// and ends the process; any other waits for that end.
void workerAllocationFailure() {
  static std::atomic<bool> Reported(false);
  if (!Reported.exchange(true)) {
    std::string Text = std::string(OutOfMemory) + "\n";
    std::fwrite(Text.data(), 1, Text.size(), stderr);
    _exit(EXIT_FAILURE);
  }
  for (;;)
    pause();
}

// A program can reach exit where no __qv_finalize was placed before it:
// through a function pointer, from code that was not instrumented, from a
// signal handler. The file is then completed here, once, ending at the last
// line the runtime saw: the call site that is still pending (the call that
// left), else the last access or function exit. Registered at start-up, so
// it runs before the destructors of objects constructed earlier (the
// standard streams among them) and after the exit handlers and destructors
// registered by the program later. A forked child has none of the workers
// and must leave the parent's file alone; another thread that calls exit
// must not finalise under the application thread, which may still be
// recording.
static void finalizeAtExit() {
  if (!qvInited || targetTerminated || getpid() != runtimePid ||
      !onApplicationThread)
    return;
  finalizingAtExit = true;
  __qv_finalize(lastCallOrInvoke != 0 ? lastCallOrInvoke : lastProcessedLine);
}

// pthread_exit on the application thread ends the one profiled thread, but
// the workers, waiting for chunks, would keep the process alive for ever.
// The destructor of a thread-specific value runs exactly then (not when
// main returns): the file is completed there as at exit.
static pthread_key_t runtimeThreadKey;
static void finalizeAtThreadExit(void *) { finalizeAtExit(); }

static void openDependenceFile() {
  std::string Path;
  out = new std::ofstream();
  if (qvutil::readExePath(Path))
    out->open(Path + "_dep.txt", std::ios::out | std::ios::trunc);
  else
    out->open("Output.txt", std::ios::out | std::ios::trunc);
  if (!out->is_open())
    startupFailure("Cannot open a file to output dependences.");
}

void initializeRuntime(LID lid) {
  readRuntimeInfo();
  // A worker would only find a bad geometry when it builds its signatures,
  // with the program already running; refuse it here instead.
  if (!USE_PERFECT)
    if (const char *Error =
            Signature::geometryError(SIG_ELEM_BIT, SIG_NUM_ELEM))
      startupFailure(Error);

  // The settings size the chunks and the per-worker arrays; a size that
  // cannot be allocated ends the run here, before anything is analysed.
  try {
    loopStack = new std::stack<LoopTableEntry>();
    loops = new std::unordered_map<LID, LoopRecord *>();
    beginFuncs = new std::unordered_map<LID, std::set<LID> *>();
    endFuncs = new std::set<LID>();
    allDeps = new depMap();
    outPutDeps = new std::unordered_map<std::string, std::set<std::string>>();
    bbList = new BlockSet();
    openDependenceFile();

    if (QV_DEBUG)
      debugLine("QV initialized at LID " + std::to_string(lid));
    runtimePid = getpid();
    if (std::atexit(finalizeAtExit) != 0) // only when out of memory
      throw std::bad_alloc();
    // A forked child would fill chunks for workers that it does not have
    // and then wait for them for ever.
    if (pthread_atfork(nullptr, nullptr, noteForkedChild) != 0)
      throw std::bad_alloc();
    if (pthread_key_create(&runtimeThreadKey, finalizeAtThreadExit) != 0 ||
        pthread_setspecific(runtimeThreadKey, &runtimeThreadKey) != 0)
      throw std::bad_alloc();
    initParallelization();
  } catch (const std::bad_alloc &) {
    startupFailure(OutOfMemory);
  }
  qvInited = true;
  recordingQuietly = !QV_DEBUG;
}

void generateStringDepMap() {
  for (auto &Entry : *allDeps) {
    depSet *Deps = Entry.second;
    Entry.second = nullptr;
    if (Entry.first != 0) { // dependences without a sink line are dropped
      std::set<std::string> &Texts =
          (*outPutDeps)[qvutil::decodeLID(Entry.first)];
      for (const Dep &D : *Deps)
        Texts.insert(std::string(depTypeName(D.type)) + " " +
                     qvutil::decodeLID(D.depOn) + "|" + D.var);
    }
    delete Deps;
  }
}

void outputDeps() {
  for (const auto &Entry : *outPutDeps) {
    std::string Line = Entry.first + " NOM ";
    for (const std::string &Text : Entry.second)
      Line += " " + Text;
    writeLine(Line);
  }
}

template <typename T> static void release(T *&table) {
  delete table;
  table = nullptr;
}

// For the maps that own their values.
template <typename T> static void releaseOwning(T *&table) {
  for (auto &Entry : *table)
    delete Entry.second;
  release(table);
}

static void releaseTables() {
  release(loopStack);
  release(endFuncs);
  releaseOwning(allDeps);
  release(outPutDeps);
  release(bbList);
  releaseOwning(loops);
  releaseOwning(beginFuncs);
}

extern "C" void __qv_finalize(LID lid) {
  if (ignoredThread())
    return;
  if (targetTerminated) {
    if (QV_DEBUG)
      debugLine("__qv_finalize() has been called before. Doing nothing this "
                "time to avoid double free.");
    return;
  }
  if (!qvInited) // nothing was started, so there is nothing to write
    return;

  while (FuncStackLevel >= 0)
    __qv_func_exit(lid, 1);
  QV_CHECK(FuncStackLevel == -1,
           "Program terminates without clearing function stack!");
  QV_CHECK(loopStack->empty(),
           "Program terminates but loop stack is not empty!");
  if (QV_DEBUG)
    debugLine("Program terminates at LID " + std::to_string(lid) +
              ", clearing up");

  finalizeParallelization();
  outputLoops();
  outputFuncs();
  generateStringDepMap();
  outputDeps();
  releaseTables();

  writeLine(qvutil::decodeLID(lid) + " END program");
  errno = 0;
  out->close();
  checkStream();
  delete out;
  out = nullptr;
  targetTerminated = true;
  recordingQuietly = false;
  if (QV_DEBUG)
    debugLine("Program terminated.");
}

} // namespace __qv
