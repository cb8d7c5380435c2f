//===- BadInput.cpp - How a pass stops on input it cannot handle ----------===//

#include "qvutil.h"

#include "llvm/ADT/Twine.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/Signals.h"
#include "llvm/Support/raw_ostream.h"

#include <cstdlib>

// report_fatal_error would abort and print a crash report; the input is at
// fault here, not the pass. The interrupt handlers remove the optimizer's
// unfinished output file.
void qvutil::stopOnBadInput(const llvm::Twine &Message) {
  llvm::errs() << "LLVM ERROR: " << Message << "\n";
  llvm::sys::RunInterruptHandlers();
  std::exit(1);
}

// A global of that name with another type comes back as a cast of it, which
// cannot be called with the declared arguments.
llvm::Function *qvutil::declareFunction(llvm::Module &M, llvm::StringRef Name,
                                        llvm::FunctionType *Ty,
                                        const llvm::Twine &ClashMessage) {
  auto *F =
      llvm::dyn_cast<llvm::Function>(M.getOrInsertFunction(Name, Ty).getCallee());
  if (!F)
    stopOnBadInput(ClashMessage);
  return F;
}

llvm::Function *qvutil::declareRuntimeFunction(llvm::Module &M,
                                               llvm::StringRef Name,
                                               llvm::FunctionType *Ty) {
  return declareFunction(M, Name, Ty,
                         "the module already holds a " + Name +
                             " that is not a function of the runtime's type");
}
