//===- TrimwellStatsTest.cpp - Statistics of the omission pass ------------===//
//
// Debian's LLVM is a release build, where `opt -stats` prints nothing for a
// plug-in, so the counters are read in-process: the module is instrumented
// by the Quorvex pass (loaded from the Tapwright plug-in) and then run
// through Trimwell in one legacy pass manager, as `opt -Quorvex -trimwell`
// does.
//
//===----------------------------------------------------------------------===//

#include "Trimwell.h"

#include "llvm/ADT/Statistic.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/IR/Module.h"
#include "llvm/IRReader/IRReader.h"
#include "llvm/InitializePasses.h"
#include "llvm/Pass.h"
#include "llvm/PassRegistry.h"
#include "llvm/Support/DynamicLibrary.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

#include <memory>
#include <string>

using namespace llvm;

namespace {

class TrimwellStatsTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() {
    PassRegistry &Registry = *PassRegistry::getPassRegistry();
    initializeCore(Registry);
    initializeAnalysis(Registry);
    initializeTrimwellPass(Registry);
    std::string Error;
    ASSERT_FALSE(sys::DynamicLibrary::LoadLibraryPermanently(
        QV_TAPWRIGHT_PLUGIN, &Error))
        << Error;
    EnableStatistics(/*DoPrintOnExit=*/false);
  }

  void SetUp() override {
    ResetStatistics();
    SMDiagnostic Err;
    M = parseIRFile(QV_STATS_INPUT, Err, Ctx);
    ASSERT_TRUE(M) << Err.getMessage().str();
  }

  static Pass *createPass(StringRef Arg) {
    const PassInfo *Info = PassRegistry::getPassRegistry()->getPassInfo(Arg);
    return Info ? Info->createPass() : nullptr;
  }

  void run(std::initializer_list<StringRef> Args) {
    legacy::PassManager PM;
    for (StringRef Arg : Args) {
      Pass *P = createPass(Arg);
      ASSERT_NE(P, nullptr) << "pass " << Arg.str() << " is not registered";
      PM.add(P);
    }
    PM.run(*M);
  }

  // Direct calls of the three access entry points in the module.
  unsigned countAccessCalls() const {
    unsigned Count = 0;
    for (Function &F : *M)
      for (BasicBlock &B : F)
        for (Instruction &I : B)
          if (auto *CI = dyn_cast<CallInst>(&I))
            if (Function *Callee = CI->getCalledFunction())
              Count += Callee->getName() == "__qv_read" ||
                       Callee->getName() == "__qv_write" ||
                       Callee->getName() == "__qv_alloca";
    return Count;
  }

  static uint64_t statistic(StringRef Name) {
    for (const auto &Stat : GetStatistics())
      if (Stat.first == Name)
        return Stat.second;
    return 0;
  }

  LLVMContext Ctx;
  std::unique_ptr<Module> M;
};

TEST_F(TrimwellStatsTest, CountsInstrumentationsAndErasures) {
  run({"Quorvex"});
  unsigned Instrumented = countAccessCalls();
  run({"trimwell"});
  unsigned Left = countAccessCalls();

  EXPECT_EQ(statistic("totalInstrumentations"), Instrumented);
  EXPECT_EQ(statistic("removedInstrumentations"), Instrumented - Left);
  // The fixture: 16 access calls in sum, 4 in escaped, 2 in main. What
  // stays: the store to the global g in sum, and in escaped, whose local
  // goes straight to a call, all four.
  EXPECT_EQ(Instrumented, 22u);
  EXPECT_EQ(Left, 5u);
}

TEST_F(TrimwellStatsTest, CountersBelongToTheOmissionGroup) {
  run({"Quorvex", "trimwell"});
  std::string Text;
  raw_string_ostream OS(Text);
  PrintStatistics(OS);
  OS.flush();
  for (const char *Line : {"qv-omissions - Total QV-Instrumentations",
                           "qv-omissions - Disregarded QV-Instructions"})
    EXPECT_NE(Text.find(Line), std::string::npos) << Text;
}

// On a module that the instrumentation pass did not touch there is nothing
// to count or erase.
TEST_F(TrimwellStatsTest, UninstrumentedModuleCountsNothing) {
  run({"trimwell"});
  EXPECT_EQ(statistic("totalInstrumentations"), 0u);
  EXPECT_EQ(statistic("removedInstrumentations"), 0u);
}

} // namespace
