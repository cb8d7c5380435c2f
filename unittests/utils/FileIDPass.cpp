//===- FileIDPass.cpp - Test-only listing of file ids ---------------------===//
//
// Pass -qvutil-fileids prints the -fm-path it sees and the file id of every
// function with a body. Loaded beside the dump plug-in, it shows that both
// share the one -fm-path that Helpkit registers. For tests only.
//
//===----------------------------------------------------------------------===//

#include "qvutil.h"

#include "llvm/IR/Function.h"
#include "llvm/Pass.h"
#include "llvm/Support/raw_ostream.h"

using namespace llvm;

namespace {

struct QvFileIDs : public FunctionPass {
  static char ID;
  QvFileIDs() : FunctionPass(ID) {}

  bool runOnFunction(Function &F) override {
    int FileID;
    qvutil::determineFileID(F, FileID);
    outs() << "fileids " << F.getName() << " fm-path="
           << qvutil::FileMappingPath << " file=" << FileID << "\n";
    return false;
  }
};

} // namespace

char QvFileIDs::ID = 0;
static RegisterPass<QvFileIDs> X("qvutil-fileids",
                                 "Print the file id of every function", false,
                                 true);
