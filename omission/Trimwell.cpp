//===- Trimwell.cpp - Omission of redundant access instrumentation --------===//
//
// Runs after the Quorvex instrumentation pass on the same module. For every
// function it finds the locals of the entry block whose address never
// escapes, derives their dependences from the function's Flowmesh and
// Linkweave, files them in a module-wide static block-dependence table, makes
// the program announce the blocks in which they occur, and erases the access
// calls that the table makes redundant. The erasable calls are found by the
// positions at which the instrumentation pass puts them: the __qv_read or
// __qv_write call directly before its access, the __qv_alloca call two
// instructions after its alloca.
//
//===----------------------------------------------------------------------===//

#include "Trimwell.h"
#include "Flowmesh.h"
#include "Linkweave.h"
#include "SourceLine.h"

#include "qvutil.h"

#include "llvm/ADT/Statistic.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Dominators.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/raw_ostream.h"

#include <map>
#include <set>
#include <string>
#include <vector>

using namespace llvm;

#define DEBUG_TYPE "qv-omissions"

static cl::opt<bool>
    DumpToDot("qv-omissions-dump-dot", cl::init(false), cl::Hidden,
              cl::desc("Generate a .dot representation of the CFG and DG"));

// Debian's LLVM is a release build, where plain statistics never count.
ALWAYS_ENABLED_STATISTIC(totalInstrumentations, "Total QV-Instrumentations");
ALWAYS_ENABLED_STATISTIC(removedInstrumentations,
                         "Disregarded QV-Instructions");

namespace {

using DepTexts = std::set<std::string>;

bool isCallTo(const Instruction *I, StringRef Name) {
  const auto *CI = dyn_cast_or_null<CallInst>(I);
  const Function *Callee = CI ? CI->getCalledFunction() : nullptr;
  return Callee && Callee->getName() == Name;
}

// A __qv_read, __qv_write or __qv_alloca call named directly.
bool isAccessInstrumentation(const Instruction *I) {
  return isCallTo(I, "__qv_write") || isCallTo(I, "__qv_read") ||
         isCallTo(I, "__qv_alloca");
}

// The __qv_finalize call that the instrumentation pass put before the call
// of exit, or of a function that does not return, that ends a block: the
// call before an unreachable terminator, or an invoking terminator.
Instruction *finalizeBeforeProgramEnd(Instruction *Term) {
  Instruction *EndCall =
      isa<UnreachableInst>(Term) ? Term->getPrevNonDebugInstruction() : Term;
  auto *End = dyn_cast_or_null<CallBase>(EndCall);
  const Function *Callee = End ? End->getCalledFunction() : nullptr;
  if (!Callee || !(Callee->getName() == "exit" || Callee->doesNotReturn()))
    return nullptr;
  Instruction *Marker = End->getPrevNonDebugInstruction();
  return isCallTo(Marker, "__qv_finalize") ? Marker : nullptr;
}

// Where the announcements of B go: before its terminator; in a block that
// returns, before the exit or end marker that precedes the return; in a
// block that ends the program through a call or an invoke of exit or of a
// function that does not return, before that call's __qv_finalize, the last
// point at which they can still run.
Instruction *announcementPosition(BasicBlock *B) {
  Instruction *Term = B->getTerminator();
  if (isa<ReturnInst>(Term)) {
    Instruction *Marker = Term->getPrevNonDebugInstruction();
    assert(Marker && "Trimwell.cpp: a block with announcements that returns "
                     "holds an instruction before its return");
    return Marker;
  }
  if (Instruction *End = finalizeBeforeProgramEnd(Term))
    return End;
  return Term;
}

class Trimwell : public ModulePass {
public:
  static char ID;

  Trimwell() : ModulePass(ID) {}
  ~Trimwell() override = default;

  StringRef getPassName() const override { return "Trimwell"; }
  bool doInitialization(Module &M) override;
  void getAnalysisUsage(AnalysisUsage &AU) const override;
  bool runOnModule(Module &M) override;

private:
  // The analysis of one function: what it finds and what it changes.
  struct FunctionState {
    std::set<Value *> localValues;
    std::set<Instruction *> omittableInstructions;
    std::map<BasicBlock *, DepTexts> conditionalBBDeps;
    std::map<BasicBlock *, std::map<BasicBlock *, DepTexts>>
        conditionalBBPairDeps;
  };

  void analyzeFunction(Function &F);
  void findLocalValues(Function &F, FunctionState &State);
  void keepLocalsAccessedOutsideGraph(Function &F, Linkweave &DG,
                                      FunctionState &State);
  void classifyDependences(Linkweave &DG, DominatorTree &DT,
                           FunctionState &State);
  void insertSingleBlockEntries(FunctionState &State);
  void insertBlockPairEntries(Function &F, FunctionState &State);
  AllocaInst *createBlockFlag(Function &F);
  void appendTableEntry(const DepTexts &Texts);
  void printDependences(const FunctionState &State);
  void printInstructions(Function &F, const FunctionState &State);
  void eraseInstrumentation(const FunctionState &State);
  void embedTable(Module &M);

  std::string dotFilePrefix;
  Type *voidTy = nullptr;
  IntegerType *int32Ty = nullptr;
  PointerType *charPtrTy = nullptr;
  Function *reportBBFunc = nullptr;
  Function *reportBBPairFunc = nullptr;
  qvutil::VariableNameFinder *varNameFinder = nullptr;

  // Module-wide: the next block id and the table text.
  int bbIndex = 0;
  std::string bbDepString;
};

} // namespace

char Trimwell::ID = 0;

bool Trimwell::doInitialization(Module &M) {
  LLVMContext &Ctx = M.getContext();
  voidTy = Type::getVoidTy(Ctx);
  int32Ty = Type::getInt32Ty(Ctx);
  charPtrTy = Type::getInt8PtrTy(Ctx, 0);
  reportBBFunc = qvutil::declareRuntimeFunction(
      M, "__qv_report_bb", FunctionType::get(voidTy, {int32Ty}, false));
  reportBBPairFunc = qvutil::declareRuntimeFunction(
      M, "__qv_report_bb_pair",
      FunctionType::get(voidTy, {int32Ty, int32Ty}, false));
  // Kept for the rest of the process: names are looked up until it ends.
  varNameFinder = new qvutil::VariableNameFinder(M);
  return true;
}

void Trimwell::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.addRequired<DominatorTreeWrapperPass>();
}

bool Trimwell::runOnModule(Module &M) {
  bbIndex = 0;
  bbDepString.clear();
  for (Function &F : M)
    if (F.getInstructionCount() != 0)
      analyzeFunction(F);
  embedTable(M);
  return true;
}

void Trimwell::analyzeFunction(Function &F) {
  errs() << "\n---------- Omission Analysis on " << F.getName()
         << " ----------\n";
  FunctionState State;
  findLocalValues(F, State);
  errs() << "--- Local Values ---\n";
  for (Value *V : State.localValues)
    errs() << varNameFinder->getVarName(V) << "\n";

  int fileID = 0;
  qvutil::determineFileID(F, fileID);
  DominatorTree &DT = getAnalysis<DominatorTreeWrapperPass>(F).getDomTree();
  Flowmesh CFG(varNameFinder, F);
  Linkweave DG(varNameFinder, &CFG, fileID);

  keepLocalsAccessedOutsideGraph(F, DG, State);
  classifyDependences(DG, DT, State);
  insertSingleBlockEntries(State);
  insertBlockPairEntries(F, State);

  if (DumpToDot) {
    std::string Base = dotFilePrefix + "_" + F.getName().str();
    CFG.dumpToDot(Base + ".CFG.dot");
    DG.dumpToDot(Base + ".DG.dot");
  }

  printDependences(State);
  printInstructions(F, State);
  eraseInstrumentation(State);
  errs() << "Done with function " << F.getName() << ":\n";
}

// A local value is an alloca of the entry block whose address is neither
// passed directly to a called or invoked function nor stored as a value.
void Trimwell::findLocalValues(Function &F, FunctionState &State) {
  for (Instruction &I : F.getEntryBlock())
    if (isa<AllocaInst>(I))
      State.localValues.insert(&I);

  for (BasicBlock &B : F) {
    for (Instruction &I : B) {
      // An invoke hands its arguments to the callee just as a call does.
      if (auto *Call = dyn_cast<CallBase>(&I)) {
        if (!Call->getCalledFunction())
          continue;
        if (isAccessInstrumentation(Call))
          ++totalInstrumentations;
        for (Value *Arg : Call->args())
          State.localValues.erase(Arg);
      } else if (auto *S = dyn_cast<StoreInst>(&I)) {
        State.localValues.erase(S->getValueOperand());
      }
    }
  }
}

// A load or store that the dependence graph does not hold (one from which
// the function's exit cannot be reached, as in a loop left only through
// exit) keeps its call, and the graph has none of its dependences. Its
// variable keeps all its calls, or the profile would lose the dependences
// of that access on the erased ones.
void Trimwell::keepLocalsAccessedOutsideGraph(Function &F, Linkweave &DG,
                                              FunctionState &State) {
  for (BasicBlock &B : F)
    for (Instruction &I : B)
      if ((isa<LoadInst>(I) || isa<StoreInst>(I)) && !DG.getNode(&I))
        State.localValues.erase(qvutil::accessAddress(&I));
}

// Files the dependence of every edge on a local value: under the block of
// the later access when the earlier access dominates it, otherwise under the
// pair of the earlier and the later access's blocks.
void Trimwell::classifyDependences(Linkweave &DG, DominatorTree &DT,
                                   FunctionState &State) {
  for (Edge<Instruction *> *E : DG.getEdges()) {
    Instruction *Later = E->getSrc()->getItem();
    Instruction *Earlier = E->getDst()->getItem();
    Value *Address =
        isa<AllocaInst>(Earlier) ? Earlier : qvutil::accessAddress(Later);
    if (!State.localValues.count(Address))
      continue;

    std::string Text = DG.edgeToQVDep(E);
    if (Later != Earlier && DT.dominates(Earlier, Later))
      State.conditionalBBDeps[Later->getParent()].insert(Text);
    else
      State.conditionalBBPairDeps[Earlier->getParent()][Later->getParent()]
          .insert(Text);
    State.omittableInstructions.insert(Later);
    State.omittableInstructions.insert(Earlier);
  }

  // Stores of local values that take part in no dependence. An alloca's
  // operand 0 is its size operand, never a local value, so an alloca
  // without dependences keeps its call.
  for (Node<Instruction *> *N : DG.getNodes()) {
    Instruction *I = N->getItem();
    if (isa<LoadInst>(I))
      continue;
    Value *Address = isa<StoreInst>(I) ? I->getOperand(1) : I->getOperand(0);
    if (DG.getInEdges(N).empty() && DG.getOutEdges(N).empty() &&
        State.localValues.count(Address))
      State.omittableInstructions.insert(I);
  }
}

void Trimwell::appendTableEntry(const DepTexts &Texts) {
  if (bbIndex != 0)
    bbDepString += "/";
  bbDepString += std::to_string(bbIndex) + "=";
  bool First = true;
  for (const std::string &Text : Texts) {
    if (!First)
      bbDepString += ",";
    bbDepString += Text;
    First = false;
  }
  ++bbIndex;
}

void Trimwell::insertSingleBlockEntries(FunctionState &State) {
  for (auto &Entry : State.conditionalBBDeps) {
    Instruction *Pos = announcementPosition(Entry.first);
    CallInst::Create(reportBBFunc, {ConstantInt::get(int32Ty, bbIndex)}, "",
                     Pos);
    appendTableEntry(Entry.second);
  }
}

// A flag of the entry block, 0 from the start of every call of F, directly
// behind the entry block's first instruction (the entry marker).
AllocaInst *Trimwell::createBlockFlag(Function &F) {
  Instruction *Anchor =
      F.getEntryBlock().getFirstNonPHI()->getNextNonDebugInstruction();
  unsigned AddrSpace = F.getParent()->getDataLayout().getAllocaAddrSpace();
  auto *Flag = new AllocaInst(int32Ty, AddrSpace, "__qv_bb", Anchor);
  new StoreInst(ConstantInt::get(int32Ty, 0), Flag,
                Flag->getNextNonDebugInstruction());
  return Flag;
}

// The flag of a destination block D is set once D has run to its end; the
// announcement in a source block passes it, so the pair's dependences are
// announced only after D ran in the same call.
void Trimwell::insertBlockPairEntries(Function &F, FunctionState &State) {
  for (auto &Dest : State.conditionalBBPairDeps) {
    AllocaInst *Flag = createBlockFlag(F);
    for (auto &Source : Dest.second) {
      Instruction *Pos = announcementPosition(Source.first);
      auto *Ran = new LoadInst(int32Ty, Flag, "", false, Pos);
      CallInst::Create(reportBBPairFunc,
                       {Ran, ConstantInt::get(int32Ty, bbIndex)}, "", Pos);
      appendTableEntry(Source.second);
    }
    new StoreInst(ConstantInt::get(int32Ty, 1), Flag,
                  Dest.first->getTerminator());
  }
}

void Trimwell::printDependences(const FunctionState &State) {
  errs() << "--- Conditional BB Dependences:\n";
  for (const auto &Entry : State.conditionalBBDeps) {
    errs() << Entry.first->getName() << ":\n";
    for (const std::string &Text : Entry.second)
      errs() << "\t" << Text << "\n";
  }
  errs() << "--- Conditional BB-Pair Dependences:\n";
  for (const auto &Dest : State.conditionalBBPairDeps) {
    for (const auto &Source : Dest.second) {
      errs() << Dest.first->getName() << "-" << Source.first->getName()
             << ":\n";
      for (const std::string &Text : Source.second)
        errs() << "\t" << Text << "\n";
    }
  }
}

void Trimwell::printInstructions(Function &F, const FunctionState &State) {
  errs() << "--- Program Instructions:\n";
  for (BasicBlock &B : F) {
    for (Instruction &I : B) {
      const char *Kind = isa<StoreInst>(I)    ? "Write "
                         : isa<AllocaInst>(I) ? "Alloca "
                         : isa<LoadInst>(I)   ? "Read "
                                              : nullptr;
      if (!Kind)
        continue;
      errs() << "\t" << Kind << " | ";
      if (I.getDebugLoc())
        errs() << qvutil::lineAndColumn(&I, ",");
      else
        errs() << qvutil::declarationLine(&I) << ",*";
      errs() << " | " << varNameFinder->getVarName(qvutil::accessAddress(&I));
      if (State.omittableInstructions.count(&I))
        errs() << " | OMITTED";
      errs() << "\n";
    }
  }
}

// Erases the access call that the instrumentation pass put at the fixed
// position of each omittable instruction; its pointer cast stays.
void Trimwell::eraseInstrumentation(const FunctionState &State) {
  for (Instruction *I : State.omittableInstructions) {
    Instruction *Candidate = nullptr;
    if (isa<AllocaInst>(I)) {
      if (Instruction *Next = I->getNextNode())
        Candidate = Next->getNextNode();
    } else {
      Candidate = I->getPrevNode();
    }
    if (!isAccessInstrumentation(Candidate))
      continue;
    Candidate->eraseFromParent();
    ++removedInstrumentations;
  }
}

// Hands the table to the runtime before every __qv_finalize call of the
// module, so that a program that ends through exit in any function still
// merges the dependences whose access calls were erased.
void Trimwell::embedTable(Module &M) {
  std::vector<Instruction *> Ends;
  for (Function &F : M)
    for (BasicBlock &B : F)
      for (Instruction &I : B)
        if (isCallTo(&I, "__qv_finalize"))
          Ends.push_back(&I);
  if (Ends.empty())
    return;

  FunctionCallee AddBBDeps =
      M.getOrInsertFunction("__qv_add_bb_deps", voidTy, charPtrTy);
  for (Instruction *End : Ends) {
    IRBuilder<> Builder(End);
    Value *Table =
        Builder.CreateGlobalStringPtr(bbDepString, ".qv_bb_deps", 0, &M);
    Builder.CreateCall(AddBBDeps, {Table});
  }
}

INITIALIZE_PASS(Trimwell, "trimwell",
                "Run the quorvex instrumentation omission analysis. Removes "
                "omittable store/load instrumentation calls",
                false, false)
