//===- Quorvex.cpp - Dependence-profiling instrumentation pass -----------===//
//
// Instruments every function of a module compiled with debug information for
// the Probelib runtime:
//   - __qv_func_entry as the first instruction of the function;
//   - __qv_read / __qv_write directly before each load / store, fed by a
//     ptrtoint of the address placed directly before the call;
//   - ptrtoint + __qv_alloca directly after each alloca;
//   - __qv_call before calls and invokes, __qv_func_exit before returns and
//     pthread_exit, __qv_finalize before the returns of main and before calls
//     that end the program;
//   - __qv_loop_entry / __qv_loop_exit in the headers and the exit blocks of
//     the loops that the front end's block names let us recognise.
// These positions are relied on by the omission pass (Trimwell), which runs
// later on the same module.
//
//===----------------------------------------------------------------------===//

#include "Quorvex.h"

#include "qvutil.h"

#include "llvm/Analysis/LoopInfo.h"
#include "llvm/IR/Constants.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/InstrTypes.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/IntrinsicInst.h"
#include "llvm/IR/Module.h"
#include "llvm/InitializePasses.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/raw_ostream.h"

#include <map>
#include <string>

using namespace llvm;

static cl::opt<bool> ClCheckLoopPar("qv-loop-par", cl::init(true),
                                    cl::desc("Check loop parallelism"),
                                    cl::Hidden);

namespace {

// Substrings of function names that are never instrumented: debug
// intrinsics, the runtime itself, front-end support code and anything that
// looks like a thread routine.
const char *const SkippedNameParts[] = {"llvm.dbg", "__qv_",    "__cx",
                                        "__clang",  "_GLOBAL_", "pthread_"};

bool isSkippedFunction(StringRef Name) {
  for (const char *Part : SkippedNameParts)
    if (Name.contains(Part))
      return true;
  return false;
}

// The part of a block name before the first "."; for the front end's loop
// blocks it names the kind of loop (for, while, do).
StringRef namePrefix(const BasicBlock *B) { return B->getName().split('.').first; }

// An exit block of a loop whose header has prefix HeaderPrefix: same kind of
// loop, and an "end" block.
bool passesNameTest(const BasicBlock *B, StringRef HeaderPrefix) {
  return namePrefix(B) == HeaderPrefix &&
         B->getName().find("end") != StringRef::npos;
}

// A callee that does not return ends the program unless it may throw into
// a handler that can catch it: only then is it left like a throw, as a call.
// It cannot when it, the call or the caller is nounwind: C functions are, so
// in C (glibc's err and errx are noreturn without nounwind) every such call
// ends the program; in C++ a noreturn callee that may throw stays a call.
bool endsProgram(const CallBase *Call, const Function *Callee) {
  return Callee->doesNotReturn() &&
         (Call->doesNotThrow() || Call->getFunction()->doesNotThrow());
}

bool calleeNameContains(const Instruction *I, StringRef Part) {
  const auto *Call = dyn_cast<CallInst>(I);
  if (!Call)
    return false;
  const Function *Callee = Call->getCalledFunction();
  return Callee && Callee->getName().contains(Part);
}

class Quorvex : public FunctionPass {
public:
  static char ID;

  Quorvex() : FunctionPass(ID) {}

  StringRef getPassName() const override { return "Quorvex"; }
  bool doInitialization(Module &M) override;
  void getAnalysisUsage(AnalysisUsage &AU) const override;
  bool runOnFunction(Function &F) override;
  bool doFinalization(Module &M) override;

private:
  void setupDataTypes();
  void setupCallbacks();
  Function *declare(StringRef Name, ArrayRef<Type *> Params);

  bool isaCallOrInvoke(Instruction *I);
  Constant *int32(int Value);
  int lidOf(Instruction *I);

  // Loops.
  void CFA(Function &F, LoopInfo &LI);
  bool sanityCheck(BasicBlock *B);
  void instrumentLoopEntry(BasicBlock *Header, int LoopID);
  void instrumentLoopExit(BasicBlock *ExitBlock, int LoopID);

  // Function entry, accesses, calls and returns.
  void instrumentFuncEntry(Function &F);
  void instrumentInstruction(Instruction *I);
  void instrumentCall(CallBase *Call);
  void instrumentReturn(ReturnInst *R);
  Instruction *exitMarkerPosition(ReturnInst *R);
  void insertQvFinalize(Instruction *I);
  void instrumentAccess(Instruction *Access, Value *Pointer, Function *Callee);
  void instrumentLoad(LoadInst *L);
  void instrumentStore(StoreInst *S);
  void instrumentAllocate(AllocaInst *A);

  // Variable names.
  Value *determineVarName(Instruction *I);
  Value *getOrInsertVarName(std::string Name, IRBuilder<> &Builder);

  Function *qvInit = nullptr;
  Function *qvFinalize = nullptr;
  Function *qvRead = nullptr;
  Function *qvWrite = nullptr;
  Function *qvDecl = nullptr;
  Function *qvAlloca = nullptr;
  Function *qvCallOrInvoke = nullptr;
  Function *qvFuncEntry = nullptr;
  Function *qvFuncExit = nullptr;
  Function *qvLoopEntry = nullptr;
  Function *qvLoopExit = nullptr;

  Type *voidTy = nullptr;
  IntegerType *int32Ty = nullptr;
  IntegerType *int64Ty = nullptr;
  PointerType *charPtrTy = nullptr;

  int loopID = 0;
  int fileID = 0;
  // Whether the module had a function to analyse, and whether one of them
  // got a file id: a mapping that matches none switches everything off.
  bool analysedAny = false;
  bool mappedAny = false;
  // Name text -> pointer to its ".str" string in the current module.
  std::map<std::string, Value *> varNameCache;
  qvutil::VariableNameFinder *varNameFinder = nullptr;
  Module *module = nullptr;
  LLVMContext *context = nullptr;
};

} // namespace

bool Quorvex::doInitialization(Module &M) {
  module = &M;
  context = &M.getContext();
  setupDataTypes();
  setupCallbacks();
  loopID = ClCheckLoopPar ? 0 : -1;
  analysedAny = mappedAny = false;
  // The cached strings belong to the previous module, if any.
  varNameCache.clear();
  // One finder per module, never released: a pass object run over several
  // modules leaves the finders of the earlier ones behind.
  varNameFinder = new qvutil::VariableNameFinder(M);
  return true;
}

void Quorvex::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.addRequired<LoopInfoWrapperPass>();
}

bool Quorvex::runOnFunction(Function &F) {
  if (isSkippedFunction(F.getName()))
    return false;
  // A naked function has no frame; a call in it would clobber the
  // arguments that its assembly reads.
  if (F.hasFnAttribute(Attribute::Naked))
    return false;
  analysedAny = true;
  qvutil::determineFileID(F, fileID);
  if (fileID == 0)
    return false;
  mappedAny = true;

  // In an optimising pipeline, passes that run between doInitialization
  // and this pass (GlobalDCE, dead-prototype stripping) delete the still
  // unused declarations; look them up again, re-declaring what is gone.
  setupCallbacks();

  if (ClCheckLoopPar) {
    LoopInfo &LI = getAnalysis<LoopInfoWrapperPass>().getLoopInfo();
    CFA(F, LI);
  }
  instrumentFuncEntry(F);

  // The function's own instructions, collected before any of them is
  // instrumented, in program order (which fixes the order of the name
  // strings); the loop and entry calls just inserted are among them and
  // are left alone by instrumentCall.
  SmallVector<Instruction *, 64> ToInstrument;
  for (BasicBlock &B : F)
    for (Instruction &I : B)
      if (isa<AllocaInst>(I) || isa<LoadInst>(I) || isa<StoreInst>(I) ||
          isa<ReturnInst>(I) || isaCallOrInvoke(&I))
        ToInstrument.push_back(&I);
  for (Instruction *I : ToInstrument)
    instrumentInstruction(I);
  return true;
}

// A mapping that cannot be opened gives every function id 1, so only a
// mapping that was read can leave all of them without one (a path spelt
// differently, CRLF line ends).
bool Quorvex::doFinalization(Module &M) {
  if (analysedAny && !mappedAny)
    errs() << "WARNING: the file mapping " << qvutil::FileMappingPath
           << " gives no function of the module a file id: nothing is "
              "instrumented.\n";
  return false;
}

void Quorvex::setupDataTypes() {
  voidTy = Type::getVoidTy(*context);
  int32Ty = Type::getInt32Ty(*context);
  int64Ty = Type::getInt64Ty(*context);
  charPtrTy = Type::getInt8PtrTy(*context, 0);
}

Function *Quorvex::declare(StringRef Name, ArrayRef<Type *> Params) {
  return qvutil::declareRuntimeFunction(
      *module, Name, FunctionType::get(voidTy, Params, false));
}

void Quorvex::setupCallbacks() {
  qvInit = declare("__qv_init", {int32Ty, int32Ty, int32Ty});
  qvFinalize = declare("__qv_finalize", {int32Ty});
  qvDecl = declare("__qv_decl", {int32Ty, int64Ty, charPtrTy});
  qvAlloca = declare("__qv_alloca", {int32Ty, int64Ty, charPtrTy});
  qvRead = declare("__qv_read", {int32Ty, int64Ty, charPtrTy});
  qvWrite = declare("__qv_write", {int32Ty, int64Ty, charPtrTy});
  qvCallOrInvoke = declare("__qv_call", {int32Ty});
  qvFuncEntry = declare("__qv_func_entry", {int32Ty, int32Ty});
  qvFuncExit = declare("__qv_func_exit", {int32Ty, int32Ty});
  qvLoopEntry = declare("__qv_loop_entry", {int32Ty, int32Ty});
  qvLoopExit = declare("__qv_loop_exit", {int32Ty, int32Ty});
}

bool Quorvex::isaCallOrInvoke(Instruction *I) {
  return qvutil::isaCallOrInvoke(I);
}

Constant *Quorvex::int32(int Value) {
  return ConstantInt::get(int32Ty, Value, true);
}

int Quorvex::lidOf(Instruction *I) { return qvutil::getLID(I, fileID); }

//===----------------------------------------------------------------------===//
// Loops
//===----------------------------------------------------------------------===//

void Quorvex::CFA(Function &F, LoopInfo &LI) {
  SmallVector<BasicBlock *, 8> Headers;
  for (BasicBlock &B : F)
    if (LI.getLoopFor(&B) && LI.isLoopHeader(&B))
      Headers.push_back(&B);

  for (BasicBlock *Header : Headers) {
    Loop *L = LI.getLoopFor(Header);
    StringRef HeaderPrefix = namePrefix(Header);

    SmallVector<BasicBlock *, 8> ExitBlocks;
    if (L->hasDedicatedExits())
      L->getUniqueExitBlocks(ExitBlocks);
    else
      L->getExitBlocks(ExitBlocks);
    if (ExitBlocks.empty()) {
      errs() << "WARNING: loop at " << Header
             << " is ignored: exit BB not found.\n";
      continue;
    }

    SmallVector<BasicBlock *, 8> Accepted;
    auto accept = [&](BasicBlock *E) {
      if (passesNameTest(E, HeaderPrefix) && !is_contained(Accepted, E)) {
        Accepted.push_back(E);
        return true;
      }
      return false;
    };
    for (BasicBlock *E : ExitBlocks) {
      if (accept(E))
        continue;
      // A cleanup block between the loop and its end block: look one step
      // further.
      Instruction *T = E->getTerminator();
      assert(T && "Exit block is not well formed!");
      for (unsigned I = 0, N = T->getNumSuccessors(); I != N; ++I)
        accept(T->getSuccessor(I));
    }
    if (Accepted.empty()) {
      errs() << "WARNING: loop at " << Header
             << " is ignored: exit blocks are not well formed.\n";
      continue;
    }

    bool HeaderValid = sanityCheck(Header);
    bool ExitValid = false;
    for (BasicBlock *A : Accepted)
      if ((ExitValid = sanityCheck(A)))
        break;
    if (!HeaderValid || !ExitValid)
      continue;

    instrumentLoopEntry(Header, loopID);
    for (BasicBlock *A : Accepted)
      instrumentLoopExit(A, loopID);
    ++loopID;
  }
}

bool Quorvex::sanityCheck(BasicBlock *B) {
  for (Instruction &I : *B)
    if (lidOf(&I) > 0)
      return true;
  errs() << "WARNING: basic block " << B << " doesn't contain valid LID.\n";
  return false;
}

void Quorvex::instrumentLoopEntry(BasicBlock *Header, int LoopID) {
  for (Instruction &I : *Header) {
    // The exit call of a loop that this header also ends stays first.
    if (calleeNameContains(&I, "__qv_loop_exit"))
      continue;
    int LID = lidOf(&I);
    if (LID > 0 && !isa<PHINode>(I)) {
      CallInst::Create(qvLoopEntry, {int32(LID), int32(LoopID)}, "", &I);
      return;
    }
  }
}

void Quorvex::instrumentLoopExit(BasicBlock *ExitBlock, int LoopID) {
  int LID = 0;
  for (Instruction &I : *ExitBlock) {
    if (isa<PHINode>(I))
      continue;
    if ((LID = lidOf(&I)) > 0)
      break;
  }
  if (LID <= 0)
    return;
  CallInst::Create(qvLoopExit, {int32(LID), int32(LoopID)}, "",
                   &*ExitBlock->getFirstInsertionPt());
}

//===----------------------------------------------------------------------===//
// Function entry, accesses, calls and returns
//===----------------------------------------------------------------------===//

void Quorvex::instrumentFuncEntry(Function &F) {
  int IsStart = F.getName() == "main" ? 1 : 0;
  BasicBlock &Entry = F.getEntryBlock();
  for (Instruction &I : Entry) {
    if (isa<PHINode>(I))
      continue;
    int LID = lidOf(&I);
    if (LID <= 0)
      continue;
    IRBuilder<> Builder(&Entry.front());
    Builder.CreateCall(qvFuncEntry, {int32(LID), int32(IsStart)});
    return;
  }
  qvutil::stopOnBadInput("Function entry is not instrumented because LID are "
                         "all invalid for the entry block.");
}

void Quorvex::instrumentInstruction(Instruction *I) {
  if (auto *A = dyn_cast<AllocaInst>(I))
    instrumentAllocate(A);
  else if (auto *L = dyn_cast<LoadInst>(I))
    instrumentLoad(L);
  else if (auto *S = dyn_cast<StoreInst>(I))
    instrumentStore(S);
  else if (auto *R = dyn_cast<ReturnInst>(I))
    instrumentReturn(R);
  else
    instrumentCall(cast<CallBase>(I));
}

void Quorvex::instrumentCall(CallBase *Call) {
  if (Function *Callee = Call->getCalledFunction()) {
    StringRef Name = Callee->getName();
    if (Name.contains("__qv_") || Name.contains("__clang_"))
      return;
    if (Name == "pthread_exit") {
      // With the one application thread that is profiled, pthread_exit in
      // main ends the program as exit does; elsewhere it leaves a thread
      // routine.
      if (Call->getFunction()->getName() == "main") {
        insertQvFinalize(Call);
        return;
      }
      IRBuilder<> Builder(Call);
      Builder.CreateCall(qvFuncExit, {int32(lidOf(Call)), int32(0)});
      return;
    }
    if (Name == "exit" || endsProgram(Call, Callee)) {
      insertQvFinalize(Call);
      return;
    }
  }
  int LID = lidOf(Call);
  if (LID <= 0)
    return;
  IRBuilder<> Builder(Call);
  Builder.CreateCall(qvCallOrInvoke, {int32(LID)});
}

void Quorvex::instrumentReturn(ReturnInst *R) {
  int LID = lidOf(R);
  if (LID <= 0)
    qvutil::stopOnBadInput("Returning on LID = 0!");
  IRBuilder<> Builder(exitMarkerPosition(R));
  Builder.SetCurrentDebugLocation(R->getDebugLoc());
  if (R->getFunction()->getName() == "main")
    Builder.CreateCall(qvFinalize, {int32(LID)});
  else
    Builder.CreateCall(qvFuncExit, {int32(LID), int32(0)});
}

// Where the marker of return R goes: directly before R, except behind a
// musttail call, which must stay directly before its return (a bitcast
// may stand between). The function is then left before that call and its
// call marker: the callee takes the caller's frame and returns to the
// caller's caller.
Instruction *Quorvex::exitMarkerPosition(ReturnInst *R) {
  Instruction *Prev = R->getPrevNode();
  if (Prev && isa<BitCastInst>(Prev))
    Prev = Prev->getPrevNode();
  auto *TailCall = dyn_cast_or_null<CallInst>(Prev);
  if (!TailCall || !TailCall->isMustTailCall())
    return R;
  auto *Marker = dyn_cast_or_null<CallInst>(TailCall->getPrevNode());
  if (Marker && Marker->getCalledFunction() == qvCallOrInvoke)
    return Marker;
  return TailCall;
}

void Quorvex::insertQvFinalize(Instruction *I) {
  int LID = lidOf(I);
  if (LID <= 0)
    qvutil::stopOnBadInput("Returning on an invalid LID.");
  IRBuilder<> Builder(I);
  Builder.CreateCall(qvFinalize, {int32(LID)});
}

// Cast of the address and the runtime call, both directly before Access.
void Quorvex::instrumentAccess(Instruction *Access, Value *Pointer,
                               Function *Callee) {
  int LID = lidOf(Access);
  if (LID == 0)
    return;
  auto *Address = CastInst::CreatePointerCast(Pointer, int64Ty, "", Access);
  Value *Name = determineVarName(Access);
  CallInst::Create(Callee, {int32(LID), Address, Name}, "", Access);
}

void Quorvex::instrumentLoad(LoadInst *L) {
  instrumentAccess(L, L->getPointerOperand(), qvRead);
}

void Quorvex::instrumentStore(StoreInst *S) {
  instrumentAccess(S, S->getPointerOperand(), qvWrite);
}

void Quorvex::instrumentAllocate(AllocaInst *A) {
  int LID = lidOf(A);
  if (LID == 0)
    return;
  Instruction *Next = A->getNextNonDebugInstruction();
  auto *Address = CastInst::CreatePointerCast(A, int64Ty, "", Next);
  Value *Name = determineVarName(A);
  CallInst::Create(qvAlloca, {int32(LID), Address, Name}, "", Next);
}

//===----------------------------------------------------------------------===//
// Variable names
//===----------------------------------------------------------------------===//

Value *Quorvex::determineVarName(Instruction *I) {
  IRBuilder<> Builder(I);
  return getOrInsertVarName(varNameFinder->getVarName(I), Builder);
}

Value *Quorvex::getOrInsertVarName(std::string Name, IRBuilder<> &Builder) {
  auto Found = varNameCache.find(Name);
  if (Found != varNameCache.end())
    return Found->second;
  Value *Str = Builder.CreateGlobalStringPtr(Name, ".str", 0, module);
  varNameCache[Name] = Str;
  return Str;
}

char Quorvex::ID = 0;

INITIALIZE_PASS_BEGIN(Quorvex, "Quorvex",
                      "Quorvex: finding potential parallelism.", false, false)
INITIALIZE_PASS_DEPENDENCY(LoopInfoWrapperPass)
INITIALIZE_PASS_END(Quorvex, "Quorvex",
                    "Quorvex: finding potential parallelism.", false, false)

FunctionPass *createQuorvexPass() {
  initializeLoopInfoWrapperPassPass(*PassRegistry::getPassRegistry());
  return new Quorvex();
}
