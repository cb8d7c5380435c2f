//===- Callbacks.cpp - Stand-in unit-instantiation callbacks --------------===//
//
// A program instrumented by CUInstantiation calls six __CUInstantiation
// callbacks, normally implemented by an outside unit-instantiation analysis.
// This stand-in writes one line per call to "<executable>_unitwatch.txt"
// beside the executable ("Unitwatch.txt" in the working directory when the
// executable's path cannot be read), so that a user can see what the pass
// watches:
//
//   Initialize pairs="0 0 2 "
//   Read lid=1:15 pair=0 addr=0x7ffc0a3c func=main var=sum
//   Write lid=1:14 pair=0 addr=0x7ffc0a3c func=main var=sum
//   CallBefore pair=0
//   CallAfter pair=0 last=1
//   Finalize
//
//===----------------------------------------------------------------------===//

#include "quorvex/ExePath.h"
#include "quorvex/LID.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The log is opened by the first callback: a program may call Read or
// CallBefore before main (static constructors) or never reach Initialize.
// Lines are flushed as they are written, so a program that ends through exit
// or a crash keeps every line it logged.
std::FILE *logFile() {
  static std::FILE *Log = [] {
    std::string Exe;
    std::string Path = "Unitwatch.txt";
    if (qvutil::readExePath(Exe) && !Exe.empty())
      Path = Exe + "_unitwatch.txt";
    std::FILE *F = std::fopen(Path.c_str(), "w");
    if (!F) {
      std::fprintf(stderr, "Unitwatch: cannot open the callback log %s\n",
                   Path.c_str());
      std::exit(1);
    }
    std::setvbuf(F, nullptr, _IOLBF, 0);
    return F;
  }();
  return Log;
}

const char *text(const char *S) { return S ? S : "(null)"; }

void logAccess(const char *Kind, int32_t Lid, int32_t PairId,
               int64_t Address, const char *Function, const char *Variable) {
  std::fprintf(logFile(), "%s lid=%s pair=%d addr=0x%" PRIx64
                          " func=%s var=%s\n",
               Kind, qvutil::decodeLID(Lid).c_str(), PairId,
               static_cast<uint64_t>(Address), text(Function), text(Variable));
}

} // namespace

extern "C" {

void __CUInstantiationInitialize(const char *PairIds) {
  std::fprintf(logFile(), "Initialize pairs=\"%s\"\n", text(PairIds));
}

void __CUInstantiationFinalize() {
  std::fprintf(logFile(), "Finalize\n");
}

void __CUInstantiationRead(int32_t Lid, int32_t PairId, int64_t Address,
                           const char *Function, const char *Variable) {
  logAccess("Read", Lid, PairId, Address, Function, Variable);
}

void __CUInstantiationWrite(int32_t Lid, int32_t PairId, int64_t Address,
                            const char *Function, const char *Variable) {
  logAccess("Write", Lid, PairId, Address, Function, Variable);
}

void __CUInstantiationCallBefore(int32_t PairId) {
  std::fprintf(logFile(), "CallBefore pair=%d\n", PairId);
}

void __CUInstantiationCallAfter(int32_t PairId, int32_t IsLast) {
  std::fprintf(logFile(), "CallAfter pair=%d last=%d\n", PairId, IsLast);
}

} // extern "C"
