//===- Linkweave.h - Dependence graph of memory instructions ----*- C++ -*-===//
//
// The static data-dependence graph of one function, derived from its
// Flowmesh. An edge from I to J says that the access I depends on the
// earlier access J through the same address value: RAW, WAR, WAW, or INIT
// when J is the alloca of the variable that the store I writes first.
//
//===----------------------------------------------------------------------===//
#ifndef QUORVEX_OMISSION_LINKWEAVE_H
#define QUORVEX_OMISSION_LINKWEAVE_H

#include "Flowmesh.h"
#include "Graph.h"
#include "SourceLine.h"

#include <set>
#include <string>

namespace llvm {
class Instruction;
class Value;
} // namespace llvm

namespace qvutil {
class VariableNameFinder;

// The address value by which two accesses are taken to touch one location:
// the pointer operand of a load or store, an alloca itself.
llvm::Value *accessAddress(llvm::Instruction *I);
} // namespace qvutil

class Linkweave : public Graph<llvm::Instruction *> {
public:
  Linkweave(qvutil::VariableNameFinder *finder, Flowmesh *cfg, int fileID);

  // The table dependence of E: the sink line text, a blank and the
  // dependence text, every line prefixed with the function's file id.
  std::string edgeToQVDep(Edge<llvm::Instruction *> *E) const;
  void highlightNode(llvm::Instruction *I);
  void dumpToDot(std::string fileName);

  // Walks the control-flow graph backwards from I, adding I's node and
  // searching the accesses that each load or store depends on.
  void recursiveDepFinder(std::set<llvm::Instruction *> *visited,
                          llvm::Instruction *I);
  // Searches backwards from the candidate J for the nearest accesses on each
  // path that conflict with I, and links I to them.
  void recursiveDepChecker(std::set<llvm::Instruction *> *visited,
                           llvm::Instruction *I, llvm::Instruction *J);

private:
  // Attribute text of N's statement in the DOT dump.
  std::string nodeAttributes(Node<llvm::Instruction *> *N) const;

  qvutil::VariableNameFinder *varNameFinder;
  Flowmesh *cfg;
  std::set<llvm::Instruction *> highlighted;
  int fileID;
};

#endif // QUORVEX_OMISSION_LINKWEAVE_H
