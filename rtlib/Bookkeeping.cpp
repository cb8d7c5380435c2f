//===- Bookkeeping.cpp - Function and loop bookkeeping --------------------===//
//
// Call sites, function entries and exits, loop instances and their
// iteration counts. All of it runs on the application thread without locks.
// Each entry point does a bounded amount of work per call apart from the
// loops a function exit closes: at most one hash lookup and one set insert.
//
//===----------------------------------------------------------------------===//

#include "Bookkeeping.h"
#include "Runtime.h"
#include "ThreadCheck.h"

#include <cstdint>
#include <string>

using namespace __qv;

namespace {

// The counters are 32-bit; they stop at the largest value instead of
// wrapping into negative counts or a zero divisor.
inline void addSaturating(int32_t &counter, int32_t amount) {
  int32_t sum;
  counter = __builtin_add_overflow(counter, amount, &sum) ? INT32_MAX : sum;
}

// Diagnostics are kept out of line, so the entry points stay small. Numbers
// are decimal and line identifiers are printed encoded.
#define QV_COLD __attribute__((noinline, cold))

using std::to_string;

// "(level)Loop id" and the rest of the line.
QV_COLD void traceLoop(int32_t level, int32_t loopID, const std::string &text) {
  debugLine("(" + to_string(level) + ")Loop " + to_string(loopID) + text);
}

QV_COLD void traceIteration(const LoopTableEntry &Top) {
  traceLoop(Top.funcLevel, Top.loopID,
            " iterates " + to_string(Top.count) + " times.");
}

QV_COLD void traceLoopStackTop() {
  if (loopStack->empty()) {
    debugLine("Loop Stack is empty.");
    return;
  }
  const LoopTableEntry &Top = loopStack->top();
  debugLine("TOP: (" + to_string(Top.funcLevel) + ")Loop " +
            to_string(Top.loopID) + ".");
}

// "Entering function LID " or "Exiting fucntion LID ", then the new level.
QV_COLD void traceFunction(const char *text, LID lid) {
  debugLine(text + to_string(lid));
  debugLine("Function stack level = " + to_string(FuncStackLevel));
}

QV_COLD void traceLevelChange(const LoopTableEntry &Top) {
  debugLine("WARNING: changing funcLevel of Loop " + to_string(Top.loopID) +
            " from " + to_string(Top.funcLevel) + " to " +
            to_string(FuncStackLevel));
}

QV_COLD void traceIgnoredExit(int32_t topLoopID) {
  debugLine("Ignored signle exit of loop " + to_string(topLoopID));
}

// Notices of calls that come after finalisation.
QV_COLD void noticeTerminated(const char *text) {
  if (QV_DEBUG)
    debugLine(text);
}

QV_COLD void noticeTerminatedFunction(const char *text, LID lid) {
  if (QV_DEBUG)
    debugLine(text + to_string(lid) +
              " but target program has returned from main(). Destructors?");
}

// A loop id on top that is entered or left at another function level
// belongs to the current level from now on.
inline void moveTopToCurrentLevel(LoopTableEntry &Top) {
  if (Top.funcLevel == FuncStackLevel)
    return;
  if (QV_DEBUG)
    traceLevelChange(Top);
  Top.funcLevel = FuncStackLevel;
}

// Adds the finished instance on top of the loop stack to its record.
LoopRecord &finishTopInstance() {
  const LoopTableEntry &Top = loopStack->top();
  auto loop = loops->find(Top.begin);
  QV_CHECK(loop != loops->end(), "A loop ends without its entry being recorded.");
  LoopRecord &Record = *loop->second;
  addSaturating(Record.nEntered, 1);
  addSaturating(Record.total, Top.count);
  return Record;
}

// Common start of the two loop entry points: after finalisation they only
// print their notice; while running, the loop stack must exist.
inline bool loopCallRuns(const char *terminatedNotice) {
  if (targetTerminated) {
    noticeTerminated(terminatedNotice);
    return false;
  }
  QV_CHECK((loopStack != nullptr), "Loop stack is not available!");
  return true;
}

// A new instance of the loop whose header is at lid. Out of line, so that
// the repeat test of __qv_loop_entry needs no stack frame.
__attribute__((noinline)) void beginInstance(LID lid, int32_t loopID) {
  loopStack->emplace(FuncStackLevel, loopID, 0, lid);
  LoopRecord *&Record = (*loops)[lid];
  if (!Record)
    Record = new LoopRecord;
  if (QV_DEBUG)
    traceLoop(FuncStackLevel, loopID, " enters.");
}

// Entry bookkeeping of every __qv_func_entry after the one that started the
// runtime: the call site is the pending call, else the latest access or exit.
void recordFuncEntry(LID lid) {
  if (lastCallOrInvoke == 0) {
    QV_CHECK(lastCallOrInvoke != 0 || lastProcessedLine != 0,
             "Error: lastCalledFunc == lastProcessedLine == 0");
    lastCallOrInvoke = lastProcessedLine;
  }
  ++FuncStackLevel;
  if (QV_DEBUG)
    traceFunction("Entering function LID ", lid);
  std::set<LID> *&Callees = (*beginFuncs)[lastCallOrInvoke];
  if (!Callees)
    Callees = new std::set<LID>;
  Callees->insert(lid);
}

} // namespace

namespace __qv {

void outputLoops() {
  QV_CHECK((loops != nullptr), "Loop map is not available!");
  for (const auto &Entry : *loops) {
    const LoopRecord &Record = *Entry.second;
    writeLine(qvutil::decodeLID(Entry.first) + " BGN loop " +
              std::to_string(Record.total / Record.nEntered));
    writeLine(qvutil::decodeLID(Record.end) + " END loop");
  }
}

void outputFuncs() {
  QV_CHECK(beginFuncs != nullptr && endFuncs != nullptr,
           "Function maps are not available!");
  for (const auto &Site : *beginFuncs) {
    std::string SiteText = qvutil::decodeLID(Site.first) + " BGN func ";
    for (LID Callee : *Site.second)
      writeLine(SiteText + qvutil::decodeLID(Callee));
  }
  for (LID Exit : *endFuncs)
    writeLine(qvutil::decodeLID(Exit) + " END func");
}

extern "C" {

void __qv_call(LID lid) {
  if (ignoredThread())
    return;
  lastCallOrInvoke = lid;
}

void __qv_func_entry(LID lid, int32_t isStart) {
  if (ignoredThread())
    return;
  if (!qvInited) {
    // The starting call is not an entry: its function runs at level 0.
    noteApplicationThread();
    initializeRuntime(lid);
  } else if (targetTerminated) {
    noticeTerminatedFunction("Entering function LID ", lid);
  } else {
    recordFuncEntry(lid);
  }
  if (isStart != 0 && !targetTerminated)
    writeLine("START " + qvutil::decodeLID(lid));
  lastCallOrInvoke = 0;
}

void __qv_func_exit(LID lid, int32_t isExit) {
  if (ignoredThread())
    return;
  if (targetTerminated) {
    noticeTerminatedFunction("Exiting function LID ", lid);
    return;
  }
  if (!qvInited)
    return;
  lastCallOrInvoke = 0;
  lastProcessedLine = lid;

  // Close the loops of the returning function; the first instance of
  // another level ends the closing.
  while (!loopStack->empty() && loopStack->top().funcLevel == FuncStackLevel) {
    LoopRecord &Record = finishTopInstance();
    if (Record.end == 0)
      Record.end = lid;
    if (QV_DEBUG)
      traceLoop(loopStack->top().funcLevel, loopStack->top().loopID,
                " exits since function returns.");
    loopStack->pop();
    if (QV_DEBUG)
      traceLoopStackTop();
  }

  --FuncStackLevel;
  if (isExit == 0)
    endFuncs->insert(lid);
  if (QV_DEBUG)
    traceFunction("Exiting fucntion LID ", lid);
}

void __qv_loop_entry(LID lid, int32_t loopID) {
  if (ignoredThread())
    return;
  if (!loopCallRuns("__qv_loop_entry() is not executed since target program "
                    "has returned from main()."))
    return;

  if (!loopStack->empty() && loopStack->top().loopID == loopID) {
    LoopTableEntry &Top = loopStack->top();
    addSaturating(Top.count, 1);
    if (QV_DEBUG)
      traceIteration(Top);
    moveTopToCurrentLevel(Top);
    return;
  }

  beginInstance(lid, loopID);
}

void __qv_loop_exit(LID lid, int32_t loopID) {
  if (ignoredThread())
    return;
  if (!loopCallRuns("__qv_loop_exit() is not executed since target program "
                    "has returned from main()."))
    return;

  // Exits that do not match the innermost open instance are not errors.
  if (loopStack->empty())
    return;
  LoopTableEntry &Top = loopStack->top();
  if (Top.loopID != loopID) {
    if (QV_DEBUG)
      traceIgnoredExit(Top.loopID);
    return;
  }
  moveTopToCurrentLevel(Top);

  LoopRecord &Record = finishTopInstance();
  if (Record.end == 0 || Record.end < lid)
    Record.end = lid;
  if (QV_DEBUG)
    traceLoop(Top.funcLevel, Top.loopID, " exits.");
  loopStack->pop();
  if (QV_DEBUG)
    traceLoopStackTop();
}

} // extern "C"
} // namespace __qv
