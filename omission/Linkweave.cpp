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

#include <vector>

using namespace llvm;

namespace {

bool isAccess(const Instruction *I) {
  return isa<StoreInst>(I) || isa<LoadInst>(I);
}

// Depth-first backwards over CFG from Start, on an explicit stack, in the
// order of a recursive traversal. Enter(I) is called when the traversal
// reaches I and says whether to go on behind it; Follow(I, P) is called for
// each predecessor P of an entered I in turn, when the traversal gets there,
// and says whether to go to P.
template <typename EnterFn, typename FollowFn>
void traverseBackwards(const Flowmesh &CFG, Instruction *Start, EnterFn Enter,
                       FollowFn Follow) {
  struct Frame {
    Instruction *I;
    std::vector<Instruction *> Preds;
    size_t Next = 0;
  };
  std::vector<Frame> Stack;
  auto Visit = [&](Instruction *I) {
    if (!Enter(I))
      return;
    std::vector<Instruction *> Preds;
    for (Edge<Instruction *> *E : CFG.getInEdges(I))
      Preds.push_back(E->getSrc()->getItem());
    Stack.push_back({I, std::move(Preds)});
  };

  Visit(Start);
  while (!Stack.empty()) {
    Frame &Top = Stack.back();
    if (Top.Next == Top.Preds.size()) {
      Stack.pop_back();
      continue;
    }
    Instruction *At = Top.I;
    Instruction *P = Top.Preds[Top.Next++];
    if (Follow(At, P))
      Visit(P);
  }
}

} // namespace

Value *qvutil::accessAddress(Instruction *I) {
  if (auto *S = dyn_cast<StoreInst>(I))
    return S->getPointerOperand();
  if (auto *L = dyn_cast<LoadInst>(I))
    return L->getPointerOperand();
  return I;
}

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
  auto Enter = [&](Instruction *At) {
    if (cfg->isEntryOrExit(At) || !visited->insert(At).second)
      return false;
    if (isAccess(At))
      addNode(At);
    return true;
  };
  auto Follow = [&](Instruction *At, Instruction *P) {
    if (isAccess(At)) {
      std::set<Instruction *> SearchVisited;
      recursiveDepChecker(&SearchVisited, At, P);
    }
    return true;
  };
  traverseBackwards(*cfg, I, Enter, Follow);
}

void Linkweave::recursiveDepChecker(std::set<Instruction *> *visited,
                                    Instruction *I, Instruction *J) {
  const Value *Address = qvutil::accessAddress(I);
  bool IsStore = isa<StoreInst>(I);
  // The nearest conflicting access ends the path: nothing behind it is
  // linked.
  auto Enter = [&](Instruction *Candidate) {
    if (cfg->isEntryOrExit(Candidate))
      return false;
    visited->insert(Candidate);
    if (qvutil::accessAddress(Candidate) == Address &&
        (IsStore || isa<StoreInst>(Candidate))) {
      addEdge(I, Candidate);
      return false;
    }
    return true;
  };
  auto Follow = [&](Instruction *, Instruction *P) {
    return !visited->count(P);
  };
  traverseBackwards(*cfg, J, Enter, Follow);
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
  writeDotFile(fileName, *this, "digraph g {\n",
               [this](Node<Instruction *> *N) { return nodeAttributes(N); });
}
