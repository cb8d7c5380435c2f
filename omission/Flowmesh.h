//===- Flowmesh.h - Control-flow graph of memory instructions ---*- C++ -*-===//
//
// The control-flow graph of one function at the grain of its loads, stores
// and allocas, between an ENTRY and an EXIT sentinel. An edge from A to B
// means that B can be the next relevant instruction executed after A.
//
//===----------------------------------------------------------------------===//
#ifndef QUORVEX_OMISSION_FLOWMESH_H
#define QUORVEX_OMISSION_FLOWMESH_H

#include "Graph.h"

#include <set>
#include <string>

namespace llvm {
class BasicBlock;
class Function;
class Instruction;
} // namespace llvm

namespace qvutil {
class VariableNameFinder;
}

class Flowmesh : public Graph<llvm::Instruction *> {
public:
  Flowmesh(qvutil::VariableNameFinder *finder, llvm::Function &F);

  Node<llvm::Instruction *> *getExit() const { return exit; }
  bool isEntryOrExit(llvm::Instruction *I) const;
  void highlightNode(llvm::Instruction *I);
  void dumpToDot(std::string fileName);

  // Links Last to the first relevant instructions of B's successors, passing
  // through successors that hold none, each at most once per search.
  void
  findAndAddFirstRelevantInstructionInSuccessorBlocks(llvm::BasicBlock *B,
                                                      llvm::Instruction *Last);

private:
  // Attribute text of N's statement in the DOT dump.
  std::string nodeAttributes(Node<llvm::Instruction *> *N) const;

  Node<llvm::Instruction *> *entry;
  Node<llvm::Instruction *> *exit;
  qvutil::VariableNameFinder *varNameFinder;
  std::set<llvm::Instruction *> highlighted;
};

#endif // QUORVEX_OMISSION_FLOWMESH_H
