//===- Runtime.h - Global state of the profiling runtime -------*- C++ -*-===//
//
// Everything the application thread shares between the parts of Probelib:
// the lifecycle flags, the bookkeeping tables, the dependence file and the
// settings read from qv.conf. The tables are heap objects, null until
// start-up (initializeRuntime) and released by __qv_finalize. Only the
// application thread touches them, except allDeps, which stopping workers
// merge into under allDepsLock (Workers.h).
//
//===----------------------------------------------------------------------===//
#ifndef QV_RTLIB_RUNTIME_H
#define QV_RTLIB_RUNTIME_H

#include "BlockSet.h"
#include "Types.h"

#include "quorvex/LID.h"
#include "quorvex/qv_interface.h"

#include <cstdint>
#include <fstream>
#include <set>
#include <stack>
#include <string>
#include <unordered_map>

// Settings of the signature and the diagnostics; global scope by design, so
// that a debugger or a test finds them under their plain names.
extern int32_t SIG_ELEM_BIT; // bits per signature slot, default 24
extern int32_t SIG_NUM_ELEM; // slots per signature, default 270000
extern int32_t SIG_NUM_HASH; // hash count handed to each signature, default 2
extern bool USE_PERFECT;     // exact shadow memory instead of signatures
extern bool QV_DEBUG;        // diagnostics on standard output

// Invariant check that stays active in optimised builds: prints the source
// file, the line and the condition with the message, then aborts.
#define QV_CHECK(Cond, Msg)                                                    \
  do {                                                                         \
    if (!(Cond))                                                               \
      ::__qv::checkFailed(__FILE__, __LINE__, __PRETTY_FUNCTION__, #Cond,      \
                          Msg);                                                \
  } while (false)

namespace __qv {

struct LoopTableEntry; // Bookkeeping.h
struct LoopRecord;     // Bookkeeping.h

extern int32_t CHUNK_SIZE;  // access records per chunk, default 500
extern int32_t NUM_WORKERS; // worker threads, default 3

extern bool qvInited;         // start-up has run
extern bool targetTerminated; // finalisation has run; entry points do nothing
// Start-up has run, finalisation has not and QV_DEBUG is off: the access
// entry points take their short path. Set and cleared with the two above.
extern bool recordingQuietly;
extern int32_t FuncStackLevel;
extern LID lastCallOrInvoke;
extern LID lastProcessedLine;

extern std::ofstream *out; // the dependence file
extern std::stack<LoopTableEntry> *loopStack;
extern std::unordered_map<LID, LoopRecord *> *loops;         // owns records
extern std::unordered_map<LID, std::set<LID> *> *beginFuncs; // owns sets
extern std::set<LID> *endFuncs;
extern depMap *allDeps; // owns sets
// Sink line text to dependence texts; filled by the static tables before
// finalisation and by generateStringDepMap during it.
extern std::unordered_map<std::string, std::set<std::string>> *outPutDeps;
extern BlockSet *bbList; // executed block ids

// Start-up, run by the first __qv_func_entry while qvInited is false: reads
// qv.conf, creates the tables, opens the dependence file and starts the
// workers; lid is only used for the debug line. It records no function entry
// and writes no START line: __qv_func_entry does that afterwards with
//   writeLine("START " + qvutil::decodeLID(lid));
void initializeRuntime(LID lid);

// Writes one line and its line feed to the dependence file, then flushes.
void writeLine(const std::string &line);

// Writes one diagnostic line and its line feed to standard output in a
// single stdio call, then flushes. Safe from the workers: it touches no
// stream state that the application thread formats with.
void debugLine(const std::string &line);

// Applies qv.conf beside the executable to the settings, then prints them
// with QV_DEBUG (Config.cpp).
void readRuntimeInfo();
// Applies the settings of a qv.conf text; the reader behind readRuntimeInfo.
void applyRuntimeInfo(std::istream &in);

// Finalisation steps: allDeps into outPutDeps, then the " NOM " lines.
void generateStringDepMap();
void outputDeps();

// Ends the program during start-up, with msg on the error stream and a
// non-zero status, when settings or resources make profiling impossible.
[[noreturn]] void startupFailure(const char *msg);
// The same for a worker thread that cannot allocate its shadow memory.
[[noreturn]] void workerAllocationFailure();

[[noreturn]] void checkFailed(const char *file, int line, const char *func,
                              const char *cond, const char *msg);

} // namespace __qv

// LoopTableEntry and LoopRecord, with outputLoops and outputFuncs that
// finalisation calls.
#include "Bookkeeping.h"

#endif // QV_RTLIB_RUNTIME_H
