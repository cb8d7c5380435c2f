//===- Runtime.cpp - Start-up, finalisation and the dependence file -------===//

#include "Runtime.h"
#include "Signature.h"
#include "ThreadCheck.h"
#include "Workers.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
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

void writeLine(const std::string &line) {
  *out << line << '\n';
  out->flush();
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

static void openDependenceFile() {
  char Path[4096];
  ssize_t Len = readlink("/proc/self/exe", Path, sizeof(Path) - 1);
  out = new std::ofstream();
  if (Len >= 0)
    out->open(std::string(Path, Len) + "_dep.txt",
              std::ios::out | std::ios::trunc);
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
  initParallelization();
  qvInited = true;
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
  out->close();
  delete out;
  out = nullptr;
  targetTerminated = true;
  if (QV_DEBUG)
    debugLine("Program terminated.");
}

} // namespace __qv
