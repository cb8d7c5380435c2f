//===- Linkweave.cpp - Dependence graph of memory instructions ------------===//
//
// A backward walk over the Flowmesh from every predecessor of EXIT visits
// each load and store that reaches the exit; for each of its control-flow
// predecessors a search goes backwards to the nearest access on every path
// that uses the same address and makes a conflict with it (at least one of
// the two is a store, or the store reaches its variable's alloca). Both run
// on explicit stacks, since their depth grows with the number of accesses of
// the function; they visit in the order a recursive walk and search would.
//
//===----------------------------------------------------------------------===//

#include "Linkweave.h"

#include "qvutil.h"

#include "llvm/IR/Instructions.h"

#include <fstream>
#include <vector>

using namespace llvm;

namespace {

bool isAccess(const Instruction *I) {
  return isa<StoreInst>(I) || isa<LoadInst>(I);
}

// The address value by which two accesses are taken to touch one location.
const Value *addressOf(const Instruction *I) {
  if (const auto *S = dyn_cast<StoreInst>(I))
    return S->getPointerOperand();
  if (const auto *L = dyn_cast<LoadInst>(I))
    return L->getPointerOperand();
  return I;
}

// One level of a backward traversal: an instruction and the sources of its
// incoming control-flow edges, taken when it was entered.
struct Frame {
  Instruction *I;
  std::vector<Instruction *> Preds;
  size_t Next = 0;
};

std::vector<Instruction *> predecessorsIn(const Flowmesh &CFG, Instruction *I) {
  std::vector<Instruction *> Preds;
  for (Edge<Instruction *> *E : CFG.getInEdges(I))
    Preds.push_back(E->getSrc()->getItem());
  return Preds;
}

} // namespace

Linkweave::Linkweave(qvutil::VariableNameFinder *finder, Flowmesh *cfg,
                     int fileID)
    : varNameFinder(finder), cfg(cfg), fileID(fileID) {
  for (Edge<Instruction *> *E : cfg->getInEdges(cfg->getExit())) {
    std::set<Instruction *> Visited;
    recursiveDepFinder(&Visited, E->getSrc()->getItem());
  }
}

void Linkweave::recursiveDepFinder(std::set<Instruction *> *visited,
                                   Instruction *I) {
  std::vector<Frame> Stack;
  auto Enter = [&](Instruction *At) {
    if (cfg->isEntryOrExit(At) || !visited->insert(At).second)
      return;
    if (isAccess(At))
      addNode(At);
    Stack.push_back({At, predecessorsIn(*cfg, At)});
  };

  Enter(I);
  while (!Stack.empty()) {
    Frame &Top = Stack.back();
    if (Top.Next == Top.Preds.size()) {
      Stack.pop_back();
      continue;
    }
    Instruction *At = Top.I;
    Instruction *P = Top.Preds[Top.Next++];
    if (isAccess(At)) {
      std::set<Instruction *> SearchVisited;
      recursiveDepChecker(&SearchVisited, At, P);
    }
    Enter(P);
  }
}

void Linkweave::recursiveDepChecker(std::set<Instruction *> *visited,
                                    Instruction *I, Instruction *J) {
  const Value *Address = addressOf(I);
  bool IsStore = isa<StoreInst>(I);
  std::vector<Frame> Stack;
  auto Enter = [&](Instruction *Candidate) {
    if (cfg->isEntryOrExit(Candidate))
      return;
    visited->insert(Candidate);
    if (addressOf(Candidate) == Address &&
        (IsStore || isa<StoreInst>(Candidate))) {
      addEdge(I, Candidate);
      return;
    }
    Stack.push_back({Candidate, predecessorsIn(*cfg, Candidate)});
  };

  Enter(J);
  while (!Stack.empty()) {
    Frame &Top = Stack.back();
    if (Top.Next == Top.Preds.size()) {
      Stack.pop_back();
      continue;
    }
    Instruction *P = Top.Preds[Top.Next++];
    if (!visited->count(P))
      Enter(P);
  }
}

std::string Linkweave::edgeToQVDep(Edge<Instruction *> *E) const {
  Instruction *Later = E->getSrc()->getItem();
  Instruction *Earlier = E->getDst()->getItem();
  std::string File = std::to_string(fileID);
  std::string Text = File + ":" + qvutil::getInstructionLine(Later) + " ";
  std::string Name = varNameFinder->getVarName(Later);
  if (isa<AllocaInst>(Earlier))
    return Text + "INIT *|" + Name;
  Text += isa<LoadInst>(Later) ? "R" : "W";
  Text += "A";
  Text += isa<LoadInst>(Earlier) ? "R" : "W";
  return Text + " " + File + ":" + qvutil::getInstructionLine(Earlier) + "|" +
         Name;
}

void Linkweave::highlightNode(Instruction *I) { highlighted.insert(I); }

std::string Linkweave::nodeAttributes(Node<Instruction *> *N) const {
  Instruction *I = N->getItem();
  bool Located = bool(I->getDebugLoc());
  std::string Text = "label=\"" + std::to_string(getNodeIndex(N)) + "\\n";
  if (isa<StoreInst>(I))
    Text += Located ? "write(" : "init(";
  else if (isa<LoadInst>(I))
    Text += "read(";
  else
    Text += "alloca(";
  Text += varNameFinder->getVarName(I) + ") ";
  if (Located)
    Text += qvutil::lineAndColumn(I, ", ");
  else if (isa<StoreInst>(I))
    Text += "\n" + std::to_string(qvutil::declarationLine(I));
  Text += "\"";
  if (highlighted.count(I))
    Text += ",fillcolor=cyan,style=filled";
  return Text;
}

void Linkweave::dumpToDot(std::string fileName) {
  std::ofstream Out(fileName);
  if (!Out)
    return;
  writeDot(Out, *this, "digraph g {\n",
           [this](Node<Instruction *> *N) { return nodeAttributes(N); });
}
