//===- NamingDumpPass.cpp - Test-only listing of unit-pass variable names -===//
//
// Pass -qv-naming-dump prints, for every load, store and call other than
// debug intrinsics, a line
//   <opcode> line=<debug line> name=<name> global=<0|1> type=<type text>
//       plain=<name of the form without the is-global flag>
// with a fresh is-global flag per instruction. For tests only.
//
//===----------------------------------------------------------------------===//

#include "VariableNaming.h"

#include "llvm/IR/DebugLoc.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/InstIterator.h"
#include "llvm/IR/IntrinsicInst.h"
#include "llvm/Pass.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;

namespace {

struct QvNamingDump : public FunctionPass {
  static char ID;

  QvNamingDump() : FunctionPass(ID) {}

  bool runOnFunction(Function &F) override {
    outs() << "define " << F.getName() << "\n";
    for (Instruction &I : instructions(F)) {
      if (isa<DbgInfoIntrinsic>(I))
        continue;
      if (!isa<LoadInst>(I) && !isa<StoreInst>(I) && !isa<CallInst>(I))
        continue;
      bool IsGlobal = false;
      std::string Name = qvutil::determineVariableName(&I, IsGlobal);
      unsigned Line = I.getDebugLoc() ? I.getDebugLoc().getLine() : 0;
      outs() << "  " << I.getOpcodeName() << " line=" << Line
             << " name=" << Name << " global=" << IsGlobal;
      if (!isa<CallInst>(I))
        outs() << " type=" << qvutil::determineVariableType(&I);
      outs() << " plain=" << qvutil::determineVariableName(&I) << "\n";
    }
    return false;
  }
};

} // namespace

char QvNamingDump::ID = 0;
static RegisterPass<QvNamingDump>
    X("qv-naming-dump", "Print the unit passes' variable name of each access",
      false, true);
