//===- Flowmesh.cpp - Control-flow graph of memory instructions -----------===//
//
// Nodes are the loads, stores and allocas of a function plus ENTRY (index 0)
// and EXIT (index 1). The relevant instructions of each block form a chain;
// the last one of a block is linked to the first relevant instruction of
// each successor, passing through successors that hold none. A post-pass
// links nodes without predecessors from ENTRY and nodes without successors
// to EXIT.
//
//===----------------------------------------------------------------------===//

#include "Flowmesh.h"
#include "SourceLine.h"

#include "qvutil.h"

#include "llvm/IR/BasicBlock.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"

#include <cstdint>
#include <vector>

using namespace llvm;

namespace {

// Sentinel items; never dereferenced.
Instruction *const EntryItem =
    reinterpret_cast<Instruction *>(uintptr_t(1000000));
Instruction *const ExitItem =
    reinterpret_cast<Instruction *>(uintptr_t(2000000));

bool isRelevant(const Instruction &I) {
  return isa<StoreInst>(I) || isa<LoadInst>(I) || isa<AllocaInst>(I);
}

} // namespace

Flowmesh::Flowmesh(qvutil::VariableNameFinder *finder, Function &F)
    : varNameFinder(finder) {
  entry = addNode(EntryItem);
  exit = addNode(ExitItem);

  for (BasicBlock &B : F) {
    Instruction *Last = nullptr;
    for (Instruction &I : B) {
      if (!isRelevant(I))
        continue;
      if (Last)
        addEdge(Last, &I);
      Last = &I;
    }
    if (Last)
      findAndAddFirstRelevantInstructionInSuccessorBlocks(&B, Last);
  }

  for (Node<Instruction *> *N : getNodes()) {
    if (N == entry || N == exit)
      continue;
    if (getInEdges(N).empty())
      addEdge(entry, N);
    else if (getOutEdges(N).empty())
      addEdge(N, exit);
  }
}

// Depth-first over the blocks passed through, on an explicit stack so that
// long runs of blocks without relevant instructions cannot exhaust the
// native stack; edges are made in the order of a recursive search.
void Flowmesh::findAndAddFirstRelevantInstructionInSuccessorBlocks(
    BasicBlock *B, Instruction *Last) {
  struct Frame {
    BasicBlock *Block;
    unsigned NextSuccessor;
  };
  std::set<BasicBlock *> PassedThrough;
  std::vector<Frame> Stack{{B, 0}};
  while (!Stack.empty()) {
    Frame &Top = Stack.back();
    Instruction *Term = Top.Block->getTerminator();
    if (!Term || Top.NextSuccessor == Term->getNumSuccessors()) {
      Stack.pop_back();
      continue;
    }
    BasicBlock *S = Term->getSuccessor(Top.NextSuccessor++);

    bool HasRelevant = false;
    for (Instruction &J : *S) {
      if (isRelevant(J)) {
        addEdge(Last, &J);
        HasRelevant = true;
        break;
      }
      if (isa<ReturnInst>(J)) {
        addEdge(Last, ExitItem);
        break;
      }
    }
    if (!HasRelevant && PassedThrough.insert(S).second)
      Stack.push_back({S, 0});
  }
}

bool Flowmesh::isEntryOrExit(Instruction *I) const {
  Node<Instruction *> *N = getNode(I);
  return N && (N == entry || N == exit);
}

void Flowmesh::highlightNode(Instruction *I) { highlighted.insert(I); }

std::string Flowmesh::nodeAttributes(Node<Instruction *> *N) const {
  if (N == entry)
    return "label=ENTRY";
  if (N == exit)
    return "label=EXIT";
  Instruction *I = N->getItem();
  std::string Text = "label=\"" + std::to_string(getNodeIndex(N)) + "\\n";
  std::string Name = varNameFinder->getVarName(I);
  if (isa<AllocaInst>(I))
    return Text + "alloca(" + Name +
           ")\",shape=rectangle,fillcolor=wheat,style=filled";

  bool Located = bool(I->getDebugLoc());
  if (isa<LoadInst>(I))
    Text += "read(";
  else
    Text += Located ? "write(" : "init(";
  Text += Name + ") ";
  Text += Located ? qvutil::lineAndColumn(I, ", ")
                  : std::to_string(qvutil::declarationLine(I));
  Text += "\"";
  if (highlighted.count(I))
    Text += ",fillcolor=cyan,style=filled";
  return Text;
}

void Flowmesh::dumpToDot(std::string fileName) {
  writeDotFile(fileName, *this, "digraph{",
               [this](Node<Instruction *> *N) { return nodeAttributes(N); });
}
