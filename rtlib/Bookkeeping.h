//===- Bookkeeping.h - Function and loop bookkeeping -----------*- C++ -*-===//
//
// The dynamic structure of a run: open loop instances on a stack, per-loop
// iteration statistics, and which function was entered from which call site.
// Its entry points (quorvex/qv_interface.h) are called by instrumented code
// on the application thread; outputLoops and outputFuncs write the loop and
// function lines of the dependence file during finalisation.
//
// Needs only Types.h and the interface header, so that Runtime.h can include
// it for the loopStack and loops tables without a cycle.
//
//===----------------------------------------------------------------------===//
#ifndef QV_RTLIB_BOOKKEEPING_H
#define QV_RTLIB_BOOKKEEPING_H

#include "Types.h"

#include "quorvex/qv_interface.h"

#include <cstdint>

namespace __qv {

// One open loop instance on loopStack.
struct LoopTableEntry {
  int32_t funcLevel; // function level the instance belongs to
  int32_t loopID;    // module-wide loop number from the instrumentation
  int32_t count;     // iterations so far: repeats of the header
  LID begin;         // header line, the key of the loop's LoopRecord

  LoopTableEntry(int32_t funcLevel, int32_t loopID, int32_t count, LID begin)
      : funcLevel(funcLevel), loopID(loopID), count(count), begin(begin) {}
};

// Statistics of one loop header line over the whole run.
struct LoopRecord {
  LID end = 0;          // largest exit line, or the returning line if none
  int32_t total = 0;    // iterations summed over finished instances
  int32_t nEntered = 0; // finished instances
};

// Finalisation steps: the " BGN loop "/" END loop" lines, then the
// " BGN func "/" END func" lines.
void outputLoops();
void outputFuncs();

} // namespace __qv

#endif // QV_RTLIB_BOOKKEEPING_H
