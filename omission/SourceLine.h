//===- SourceLine.h - Source positions in omission texts --------*- C++ -*-===//
//
// The source positions that the graph dumps, the table dependences and the
// pass's instruction listing print. An instruction without a debug location
// stands at its function's declaration line; a function without a debug
// subprogram has line 0, the line of "no source position".
//
//===----------------------------------------------------------------------===//
#ifndef QUORVEX_OMISSION_SOURCELINE_H
#define QUORVEX_OMISSION_SOURCELINE_H

#include "llvm/IR/DebugInfoMetadata.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instruction.h"

#include <string>

namespace qvutil {

// Line of the debug subprogram of I's function, 0 when it has none.
inline unsigned declarationLine(const llvm::Instruction *I) {
  const llvm::DISubprogram *SP = I->getFunction()->getSubprogram();
  return SP ? SP->getLine() : 0;
}

// Line, Sep and column of I's debug location; I must have one.
inline std::string lineAndColumn(const llvm::Instruction *I, const char *Sep) {
  const llvm::DebugLoc &Loc = I->getDebugLoc();
  return std::to_string(Loc.getLine()) + Sep + std::to_string(Loc.getCol());
}

// The source line of I in decimal: its debug location's line, otherwise the
// declaration line of its function.
inline std::string getInstructionLine(const llvm::Instruction *I) {
  if (const llvm::DebugLoc &Loc = I->getDebugLoc())
    return std::to_string(Loc.getLine());
  return std::to_string(declarationLine(I));
}

} // namespace qvutil

#endif // QUORVEX_OMISSION_SOURCELINE_H
