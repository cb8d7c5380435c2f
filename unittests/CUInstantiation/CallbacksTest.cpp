//===- CallbacksTest.cpp - The stand-in callback library's log ------------===//
//
// Calls the six callbacks directly with values that instrumented programs
// rarely produce and reads back the log beside this test executable.
//
//===----------------------------------------------------------------------===//

#include "gtest/gtest.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern "C" {
void __CUInstantiationInitialize(const char *PairIds);
void __CUInstantiationFinalize();
void __CUInstantiationRead(int32_t Lid, int32_t PairId, int64_t Address,
                           const char *Function, const char *Variable);
void __CUInstantiationWrite(int32_t Lid, int32_t PairId, int64_t Address,
                            const char *Function, const char *Variable);
void __CUInstantiationCallBefore(int32_t PairId);
void __CUInstantiationCallAfter(int32_t PairId, int32_t IsLast);
}

namespace {

std::vector<std::string> logLines() {
  std::string Path =
      std::filesystem::read_symlink("/proc/self/exe").string() +
      "_unitwatch.txt";
  std::ifstream Log(Path);
  std::vector<std::string> Lines;
  for (std::string Line; std::getline(Log, Line);)
    Lines.push_back(Line);
  return Lines;
}

// One process, one log: every callback of the table is made in order and the
// log must hold exactly the expected lines, written before Finalize flushes.
TEST(UnitwatchCallbacks, LogsOneLinePerCall) {
  struct Case {
    void (*Call)();
    const char *Line;
  } Cases[] = {
      // A read before Initialize opens the log as well.
      {[] { __CUInstantiationRead(16384 + 15, 0, 0x1000, "main", "sum"); },
       "Read lid=1:15 pair=0 addr=0x1000 func=main var=sum"},
      {[] { __CUInstantiationInitialize(""); }, "Initialize pairs=\"\""},
      {[] { __CUInstantiationInitialize("0 0 2 "); },
       "Initialize pairs=\"0 0 2 \""},
      // LID 0 and -1 in their text forms; an address with the top bit set.
      {[] { __CUInstantiationWrite(0, 3, -1, "NULL", ""); },
       "Write lid=* pair=3 addr=0xffffffffffffffff func=NULL var="},
      {[] { __CUInstantiationWrite(-1, 7, 16, "f", "a"); },
       "Write lid=-1:-1 pair=7 addr=0x10 func=f var=a"},
      {[] { __CUInstantiationRead(1, 1, 8, nullptr, nullptr); },
       "Read lid=0:1 pair=1 addr=0x8 func=(null) var=(null)"},
      {[] { __CUInstantiationCallBefore(12); }, "CallBefore pair=12"},
      {[] { __CUInstantiationCallAfter(12, 0); }, "CallAfter pair=12 last=0"},
      {[] { __CUInstantiationCallAfter(12, 1); }, "CallAfter pair=12 last=1"},
  };

  std::vector<std::string> Expected;
  for (const Case &C : Cases) {
    C.Call();
    Expected.push_back(C.Line);
    EXPECT_EQ(logLines(), Expected) << "after " << C.Line;
  }
  __CUInstantiationFinalize();
  Expected.push_back("Finalize");
  EXPECT_EQ(logLines(), Expected);
}

} // namespace
