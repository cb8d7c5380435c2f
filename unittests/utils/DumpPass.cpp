//===- DumpPass.cpp - Test-only listing of LIDs and variable names --------===//
//
// Pass -qvutil-dump prints, for every function with a body, the file id that
// determineFileID gives it and then, for every instruction other than debug
// intrinsics, a line
//   <opcode> <LID> <LID text> file=<file id after getLID> name=<getVarName>
// calling the helpers in the order the real passes do. For tests only.
//
//===----------------------------------------------------------------------===//

#include "qvutil.h"

#include "llvm/IR/Function.h"
#include "llvm/IR/InstIterator.h"
#include "llvm/IR/IntrinsicInst.h"
#include "llvm/IR/Module.h"
#include "llvm/Pass.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;

namespace {

struct QvUtilDump : public FunctionPass {
  static char ID;
  qvutil::VariableNameFinder *Names = nullptr;

  QvUtilDump() : FunctionPass(ID) {}

  bool doInitialization(Module &M) override {
    Names = new qvutil::VariableNameFinder(M);
    return false;
  }

  bool runOnFunction(Function &F) override {
    int FileID;
    qvutil::determineFileID(F, FileID);
    outs() << "define " << F.getName() << " file=" << FileID << "\n";
    for (Instruction &I : instructions(F)) {
      if (isa<DbgInfoIntrinsic>(I))
        continue;
      int LID = qvutil::getLID(&I, FileID);
      outs() << "  " << I.getOpcodeName() << " " << LID << " "
             << qvutil::decodeLID(LID) << " file=" << FileID
             << " name=" << Names->getVarName(&I) << "\n";
    }
    return false;
  }
};

} // namespace

char QvUtilDump::ID = 0;
static RegisterPass<QvUtilDump>
    X("qvutil-dump", "Print the LID and variable name of every instruction",
      false, true);
