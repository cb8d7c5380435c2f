//===- QuorvexTest.cpp - One Quorvex pass object over several modules ----===//

#include "Quorvex.h"

#include "llvm/AsmParser/Parser.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/InstIterator.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Verifier.h"
#include "llvm/Pass.h"
#include "llvm/Support/SourceMgr.h"
#include "llvm/Support/raw_ostream.h"

#include "gtest/gtest.h"

#include <memory>
#include <string>
#include <vector>

using namespace llvm;

namespace {

// A function with a load of x and one for loop; the name of the function
// varies so that the modules differ.
std::string moduleText(const std::string &FunctionName) {
  // The block for.cond branches back to itself, so it forms the whole loop, and the load of @x is
  // the sole memory access. The test's counts of one read and one loop entry rest on this.
  // FunctionName goes only into the define line; the debug name stays "f" in both modules.
  return R"(
@x = global i32 0
define void @)" + FunctionName + R"((i32 %n) !dbg !5 {
entry:
  br label %for.cond, !dbg !8
for.cond:
  %i = phi i32 [ 0, %entry ], [ %inc, %for.cond ]
  %v = load i32, i32* @x, align 4, !dbg !8
  %inc = add i32 %i, %v, !dbg !8
  %c = icmp slt i32 %inc, %n, !dbg !8
  br i1 %c, label %for.cond, label %for.end, !dbg !8
for.end:
  ret void, !dbg !8
}
!llvm.dbg.cu = !{!0}
!llvm.module.flags = !{!3}
!0 = distinct !DICompileUnit(language: DW_LANG_C99, file: !1, emissionKind: FullDebug)
!1 = !DIFile(filename: "m.c", directory: "/tmp")
!3 = !{i32 2, !"Debug Info Version", i32 3}
!4 = !DISubroutineType(types: !{})
!5 = distinct !DISubprogram(name: "f", scope: !1, file: !1, line: 3, type: !4, unit: !0, spFlags: DISPFlagDefinition)
!8 = !DILocation(line: 4, scope: !5)
)";
}

// Returns null when the text does not parse, after printing the diagnostic, so callers must test
// the result. The module refers to Ctx, which has to outlive it.
std::unique_ptr<Module> parse(LLVMContext &Ctx, const std::string &Text) {
  SMDiagnostic Err;
  std::unique_ptr<Module> M = parseAssemblyString(Text, Err, Ctx);
  if (!M)
    Err.print("QuorvexTest", errs());
  return M;
}

// Collects direct calls only: getCalledFunction() is null for a call through a pointer, hence the
// test before getName().
std::vector<CallInst *> callsOf(Module &M, StringRef Callee) {
  std::vector<CallInst *> Calls;
  for (Function &F : M)
    for (Instruction &I : instructions(F))
      if (auto *Call = dyn_cast<CallInst>(&I))
        if (Call->getCalledFunction() &&
            Call->getCalledFunction()->getName() == Callee)
          Calls.push_back(Call);
  return Calls;
}

// One pass manager, and so one Quorvex object, run over two modules in turn:
// the second module gets its own name strings and its loops start at 0.
TEST(QuorvexTest, SecondModuleGetsItsOwnStringsAndLoopNumbers) {
  LLVMContext Ctx;
  std::unique_ptr<Module> First = parse(Ctx, moduleText("first"));
  std::unique_ptr<Module> Second = parse(Ctx, moduleText("second"));
  ASSERT_TRUE(First && Second);

  // The manager owns the pass and keeps it between the two runs, so whatever the object remembers
  // from First is still there when Second is processed.
  legacy::PassManager PM;
  PM.add(createQuorvexPass());
  PM.run(*First);
  PM.run(*Second);

  // Checking starts after both runs, so damage that the second run did to First would show as
  // well.
  for (Module *M : {First.get(), Second.get()}) {
    SCOPED_TRACE(M->getName().str());
    std::string Problems;
    raw_string_ostream OS(Problems);
    // verifyModule returns true for a broken module and writes the reasons to OS.
    EXPECT_FALSE(verifyModule(*M, &OS)) << OS.str();

    std::vector<CallInst *> Reads = callsOf(*M, "__qv_read");
    ASSERT_EQ(Reads.size(), 1u);
    // The name argument points at the first character of a string; stripping casts and zero-index
    // address computations leads to the global that holds it.
    auto *Name = cast<Constant>(Reads[0]->getArgOperand(2))->stripPointerCasts();
    auto *Str = dyn_cast<GlobalVariable>(Name);
    ASSERT_NE(Str, nullptr);
    // A string reused from First would belong to the wrong module here.
    EXPECT_EQ(Str->getParent(), M);
    EXPECT_EQ(cast<ConstantDataArray>(Str->getInitializer())->getAsCString(), "x");

    std::vector<CallInst *> Entries = callsOf(*M, "__qv_loop_entry");
    ASSERT_EQ(Entries.size(), 1u);
    // A counter carried over from First would give 1 for the loop in Second.
    EXPECT_EQ(cast<ConstantInt>(Entries[0]->getArgOperand(1))->getSExtValue(), 0);
  }
}

} // namespace
