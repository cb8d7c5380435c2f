//===- BadInput.cpp - How a pass stops on input it cannot handle ----------===//

#include "qvutil.h"

#include "llvm/ADT/Twine.h"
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
