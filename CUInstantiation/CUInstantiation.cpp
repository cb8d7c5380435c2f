//===- CUInstantiation.cpp - Instrument instances of computational units --===//
//
// The module pass CUInstantiation prepares a program for an outside
// unit-instantiation analysis. A pair file names, per pair, the calls of one
// function and the dependences to watch; the pass inserts callbacks before
// the listed loads and stores, around the listed calls, at the start of main
// and before main's returns:
//
//   __CUInstantiationInitialize(pair-id list)   once, in main's entry block
//   __CUInstantiationRead/Write(LID, pair id, address, function, variable)
//   __CUInstantiationCallBefore(pair id), __CUInstantiationCallAfter(pair id,
//   last-call flag)
//   __CUInstantiationFinalize()                 before every return of main
//
// The callbacks are implemented by the analysis library that the instrumented
// program is linked with.
//
//===----------------------------------------------------------------------===//

#include "CUInstantiation.h"
#include "VariableNaming.h"
#include "qvutil.h"

#include "llvm/Analysis/LoopInfo.h"
#include "llvm/Analysis/RegionInfo.h"
#include "llvm/IR/IRBuilder.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/InitializePasses.h"
#include "llvm/Pass.h"
#include "llvm/Support/CommandLine.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/raw_ostream.h"
#include "llvm/Transforms/Utils/BasicBlockUtils.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace llvm;

static cl::opt<std::string> InputFilename("input", cl::desc("<input file>"),
                                          cl::Optional);

// Accepted for compatibility; file ids come from -fm-path like in every pass.
static cl::opt<std::string> FileMapping("filemapping",
                                        cl::desc("<filemapping file>"),
                                        cl::Optional);

namespace {

// (name, pair id): a function name in the call table, a variable name in the
// read and write tables.
using PairEntry = std::pair<std::string, int>;

// Orders read and write entries by name, then by pair id.
struct compare {
  bool operator()(const PairEntry &A, const PairEntry &B) const {
    if (A.first != B.first)
      return A.first < B.first;
    return A.second < B.second;
  }
};

using VarSet = std::set<PairEntry, compare>;

} // namespace

// The tables belong to the process: a second module run in the same process
// appends to them.
static std::map<int, std::list<PairEntry>> callLineToFNameMap;
static std::map<int, VarSet> readLineToVarNameMap;
static std::map<int, VarSet> writeLineToVarNameMap;

// File id of the function being instrumented.
static int fileID;
// Pair id of the pair-file line being read.
static int PIDIndex;

namespace {

class CUInstantiation : public ModulePass {
public:
  static char ID;

  CUInstantiation() : ModulePass(ID) {}
  ~CUInstantiation() override {}

  StringRef getPassName() const override { return "CUInstantiation"; }
  bool doInitialization(Module &M) override;
  void getAnalysisUsage(AnalysisUsage &AU) const override;
  bool runOnModule(Module &M) override;

private:
  void setupDataTypes();
  void setupCallbacks();
  Function *declareCallback(StringRef Name, Type *Result,
                            ArrayRef<Type *> Params);

  void readLineNumberPairs(const char *Path);
  void readCallList(const std::string &FunctionName, const std::string &Calls,
                    const std::string &Where);
  void readDependenceList(const std::string &Deps, const std::string &Where);
  std::vector<std::string> split(const std::string &Text, char Delimiter);
  std::optional<int> encodeLID(std::string Position);

  void instrumentFunction(Function &F);
  void insertInitializeInst(Function &F);
  void insertFinalizeInst(Instruction *I);
  void instrumentListedAccess(Instruction *I, int Lid,
                              const std::map<int, VarSet> &Table);
  void instrumentLoadInst(Instruction *I, int PairId);
  void instrumentStoreInst(Instruction *I, int PairId);
  void instrumentAccess(Instruction *I, Value *Address, Function *Callback,
                        int PairId);
  void instrumentCallInst(Instruction *I, int PairId, int IsLast);
  void instrumentCall(Instruction *I, int Lid);
  int isLastCall(int Lid, std::string Name, int PairId);
  std::string getFunctionName(Instruction *I);
  std::string determineVariableName(Instruction *I);
  Value *createString(Instruction *InsertBefore, StringRef Text);

  LLVMContext *context = nullptr;
  Module *module = nullptr;
  Function *finalizeFunc = nullptr;
  Function *initializeFunc = nullptr;
  Function *readFunc = nullptr;
  Function *writeFunc = nullptr;
  Function *callBeforeFunc = nullptr;
  Function *callAfterFunc = nullptr;
  Type *voidTy = nullptr;
  IntegerType *int32Ty = nullptr;
  IntegerType *int64Ty = nullptr;
  PointerType *charPtrTy = nullptr;
};

} // namespace

char CUInstantiation::ID = 0;

bool CUInstantiation::doInitialization(Module &M) {
  module = &M;
  context = &M.getContext();
  PIDIndex = 0;
  setupDataTypes();
  setupCallbacks();
  return true;
}

void CUInstantiation::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.addRequired<LoopInfoWrapperPass>();
}

void CUInstantiation::setupDataTypes() {
  voidTy = Type::getVoidTy(*context);
  int32Ty = Type::getInt32Ty(*context);
  int64Ty = Type::getInt64Ty(*context);
  charPtrTy = Type::getInt8PtrTy(*context);
}

Function *CUInstantiation::declareCallback(StringRef Name, Type *Result,
                                           ArrayRef<Type *> Params) {
  return qvutil::declareFunction(*module, Name,
                                 FunctionType::get(Result, Params, false),
                                 "CUInstantiation: " + Name +
                                     " already exists with another type");
}

void CUInstantiation::setupCallbacks() {
  Type *AccessParams[] = {int32Ty, int32Ty, int64Ty, charPtrTy, charPtrTy};
  initializeFunc =
      declareCallback("__CUInstantiationInitialize", voidTy, {charPtrTy});
  finalizeFunc = declareCallback("__CUInstantiationFinalize", voidTy, {});
  readFunc = declareCallback("__CUInstantiationRead", voidTy, AccessParams);
  writeFunc = declareCallback("__CUInstantiationWrite", voidTy, AccessParams);
  callBeforeFunc =
      declareCallback("__CUInstantiationCallBefore", voidTy, {int32Ty});
  callAfterFunc =
      declareCallback("__CUInstantiationCallAfter", voidTy, {int32Ty, int32Ty});
}

bool CUInstantiation::runOnModule(Module &M) {
  if (InputFilename.empty()) {
    qvutil::stopOnBadInput("Input file name empty");
  }
  readLineNumberPairs(InputFilename.c_str());
  // In a pipeline, passes that ran after every doInitialization may have
  // erased the still unused declarations as dead prototypes; getting them
  // again keeps existing ones.
  setupCallbacks();
  for (Function &F : M)
    instrumentFunction(F);
  return true;
}

//===----------------------------------------------------------------------===//
// Pair file
//===----------------------------------------------------------------------===//

// One pair per line, its pair id the 0-based line number:
//   function-name call-position,... sink|TYPE|source|variable,...
void CUInstantiation::readLineNumberPairs(const char *Path) {
  // Only a regular file (or a link to one) is read: a directory opens as a
  // stream but reads as an empty pair file, a FIFO would block the open and
  // a device would be read without end.
  std::ifstream File;
  if (sys::fs::is_regular_file(Path))
    File.open(Path);
  if (!File.is_open())
    qvutil::stopOnBadInput("Unable to open the input file");

  std::string Line;
  for (unsigned LineNo = 1; std::getline(File, Line); ++LineNo, ++PIDIndex) {
    std::istringstream Fields(Line);
    std::string FunctionName, Calls, Deps;
    Fields >> FunctionName >> Calls >> Deps;

    std::string Where = std::string(Path) + ":" + std::to_string(LineNo);
    readCallList(FunctionName, Calls, Where);
    readDependenceList(Deps, Where);
  }
}

void CUInstantiation::readCallList(const std::string &FunctionName,
                                   const std::string &Calls,
                                   const std::string &Where) {
  for (const std::string &Piece : split(Calls, ',')) {
    if (Piece.empty()) {
      errs() << "WARNING: " << Where << ": empty call position skipped\n";
      continue;
    }
    std::optional<int> Lid = encodeLID(Piece);
    if (!Lid) {
      errs() << "WARNING: " << Where << ": call position \"" << Piece
             << "\" is not file:line, skipped\n";
      continue;
    }
    callLineToFNameMap[*Lid].push_back({FunctionName, PIDIndex});
  }
}

void CUInstantiation::readDependenceList(const std::string &Deps,
                                         const std::string &Where) {
  for (const std::string &Dep : split(Deps, ',')) {
    if (Dep.empty()) {
      errs() << "WARNING: " << Where << ": empty dependence skipped\n";
      continue;
    }
    std::vector<std::string> F = split(Dep, '|');
    if (F.size() < 3) {
      errs() << "WARNING: " << Where << ": dependence \"" << Dep
             << "\" has fewer than three fields, skipped\n";
      continue;
    }

    std::map<int, VarSet> *SinkTable, *SourceTable;
    if (F[1] == "RAW") {
      SinkTable = &readLineToVarNameMap;
      SourceTable = &writeLineToVarNameMap;
    } else if (F[1] == "WAR") {
      SinkTable = &writeLineToVarNameMap;
      SourceTable = &readLineToVarNameMap;
    } else if (F[1] == "WAW") {
      SinkTable = &writeLineToVarNameMap;
      SourceTable = &writeLineToVarNameMap;
    } else {
      continue; // INIT and unknown types watch nothing.
    }

    std::optional<int> Sink = encodeLID(F[0]);
    std::optional<int> Source = encodeLID(F[2]);
    if (!Sink || !Source) {
      errs() << "WARNING: " << Where << ": dependence \"" << Dep
             << "\" has a position that is not file:line, skipped\n";
      continue;
    }
    PairEntry Entry(F.back(), PIDIndex);
    (*SinkTable)[*Sink].insert(Entry);
    (*SourceTable)[*Source].insert(Entry);
  }
}

std::vector<std::string> CUInstantiation::split(const std::string &Text,
                                                char Delimiter) {
  std::vector<std::string> *Pieces = qvutil::split(Text, Delimiter);
  std::vector<std::string> Result = std::move(*Pieces);
  delete Pieces;
  return Result;
}

// Reads a decimal int from the start of Text as string-to-int conversion
// does: optional sign, digits, stop at the first other character.
static std::optional<int> leadingInt(const std::string &Text) {
  size_t Digit = (!Text.empty() && (Text[0] == '+' || Text[0] == '-')) ? 1 : 0;
  if (Digit >= Text.size() || Text[Digit] < '0' || Text[Digit] > '9')
    return std::nullopt;
  errno = 0;
  long Value = std::strtol(Text.c_str(), nullptr, 10);
  if (errno == ERANGE || Value < INT32_MIN || Value > INT32_MAX)
    return std::nullopt;
  return static_cast<int>(Value);
}

// "file:line" (further ":" pieces and text after the digits ignored) in the
// LID layout; none when the position lacks either number.
std::optional<int> CUInstantiation::encodeLID(std::string Position) {
  std::vector<std::string> Pieces = split(Position, ':');
  if (Pieces.size() < 2)
    return std::nullopt;
  std::optional<int> File = leadingInt(Pieces[0]);
  std::optional<int> Line = leadingInt(Pieces[1]);
  if (!File || !Line)
    return std::nullopt;
  return qvutil::packLID(*File, *Line);
}

//===----------------------------------------------------------------------===//
// Module walk
//===----------------------------------------------------------------------===//

void CUInstantiation::instrumentFunction(Function &F) {
  qvutil::determineFileID(F, fileID);
  bool IsMain = !F.isDeclaration() && F.getName() == "main";
  if (IsMain)
    insertInitializeInst(F);

  // Calls inserted before I are passed over; the CallAfter call inserted
  // after a call is the next instruction visited.
  for (BasicBlock &BB : F) {
    for (Instruction *I = &BB.front(); I; I = I->getNextNode()) {
      int Lid = qvutil::getLID(I, fileID);
      if (isa<LoadInst>(I)) {
        instrumentListedAccess(I, Lid, readLineToVarNameMap);
      } else if (isa<StoreInst>(I)) {
        instrumentListedAccess(I, Lid, writeLineToVarNameMap);
      } else if (qvutil::isaCallOrInvoke(I)) {
        if (callLineToFNameMap.count(Lid))
          instrumentCall(I, Lid);
      } else if (isa<ReturnInst>(I) && IsMain) {
        insertFinalizeInst(I);
      }
    }
  }
}

// One callback per entry at Lid whose name is that of I's variable, in set
// order.
void CUInstantiation::instrumentListedAccess(
    Instruction *I, int Lid, const std::map<int, VarSet> &Table) {
  auto It = Table.find(Lid);
  if (It == Table.end())
    return;
  std::string Name = determineVariableName(I);
  for (const PairEntry &Entry : It->second) {
    if (Entry.first != Name)
      continue;
    if (isa<StoreInst>(I))
      instrumentStoreInst(I, Entry.second);
    else
      instrumentLoadInst(I, Entry.second);
  }
}

// Uses the first entry at I's position that names I's callee; later entries
// at the same position wait for further calls there.
void CUInstantiation::instrumentCall(Instruction *I, int Lid) {
  std::list<PairEntry> &Entries = callLineToFNameMap[Lid];
  std::string Callee = getFunctionName(I);
  for (auto It = Entries.begin(); It != Entries.end(); ++It) {
    if (It->first != Callee)
      continue;
    int PairId = It->second;
    Entries.erase(It);
    instrumentCallInst(I, PairId, isLastCall(Lid, Callee, PairId));
    return;
  }
}

int CUInstantiation::isLastCall(int Lid, std::string Name, int PairId) {
  (void)Lid;
  for (const auto &Line : callLineToFNameMap)
    for (const PairEntry &Entry : Line.second)
      if (Entry.first == Name && Entry.second == PairId)
        return 0;
  return 1;
}

std::string CUInstantiation::getFunctionName(Instruction *I) {
  return qvutil::calleeName(cast<CallBase>(I));
}

std::string CUInstantiation::determineVariableName(Instruction *I) {
  return qvutil::determineVariableName(I);
}

Value *CUInstantiation::createString(Instruction *InsertBefore,
                                     StringRef Text) {
  IRBuilder<> Builder(InsertBefore);
  return Builder.CreateGlobalStringPtr(Text, ".str");
}

void CUInstantiation::insertInitializeInst(Function &F) {
  std::string PairIds;
  for (const auto &Line : callLineToFNameMap)
    for (const PairEntry &Entry : Line.second)
      PairIds += std::to_string(Entry.second) + " ";

  for (Instruction &I : F.getEntryBlock()) {
    if (isa<PHINode>(I) || qvutil::getLID(&I, fileID) <= 0)
      continue;
    CallInst::Create(initializeFunc, {createString(&I, PairIds)}, "", &I);
    return;
  }
  qvutil::stopOnBadInput("Function entry is not instrumented because LID are "
                         "all invalid for the entry block.");
}

void CUInstantiation::insertFinalizeInst(Instruction *I) {
  CallInst::Create(finalizeFunc, {}, "", I);
}

void CUInstantiation::instrumentLoadInst(Instruction *I, int PairId) {
  instrumentAccess(I, cast<LoadInst>(I)->getPointerOperand(), readFunc,
                   PairId);
}

void CUInstantiation::instrumentStoreInst(Instruction *I, int PairId) {
  instrumentAccess(I, cast<StoreInst>(I)->getPointerOperand(), writeFunc,
                   PairId);
}

// Leaves the block as: address conversion, callback, access.
void CUInstantiation::instrumentAccess(Instruction *I, Value *Address,
                                       Function *Callback, int PairId) {
  int Lid = qvutil::getLID(I, fileID);
  if (Lid == 0)
    return;
  Value *Addr = CastInst::CreatePointerCast(Address, int64Ty, "", I);
  Function *Parent = I->getFunction();
  Value *FunctionName =
      createString(I, Parent->hasName() ? Parent->getName() : "NULL");
  Value *VariableName = createString(I, determineVariableName(I));
  Value *Args[] = {ConstantInt::get(int32Ty, Lid),
                   ConstantInt::get(int32Ty, PairId), Addr, FunctionName,
                   VariableName};
  CallInst::Create(Callback, Args, "", I);
}

// An invoke ends its block, so its CallAfter call opens the normal
// destination; an edge is split first when the destination has other
// predecessors, so that the callback runs only after this invoke.
void CUInstantiation::instrumentCallInst(Instruction *I, int PairId,
                                         int IsLast) {
  CallInst::Create(callBeforeFunc, {ConstantInt::get(int32Ty, PairId)}, "", I);
  Value *AfterArgs[] = {ConstantInt::get(int32Ty, PairId),
                        ConstantInt::get(int32Ty, IsLast == 1 ? 1 : 0)};
  auto *Invoke = dyn_cast<InvokeInst>(I);
  if (!Invoke) {
    CallInst::Create(callAfterFunc, AfterArgs)->insertAfter(I);
    return;
  }
  BasicBlock *Dest = Invoke->getNormalDest();
  if (!Dest->getSinglePredecessor())
    Dest = SplitEdge(Invoke->getParent(), Dest);
  CallInst::Create(callAfterFunc, AfterArgs, "", &*Dest->getFirstInsertionPt());
}

//===----------------------------------------------------------------------===//
// Registration
//===----------------------------------------------------------------------===//

ModulePass *createUnitwatch() {
  PassRegistry &Registry = *PassRegistry::getPassRegistry();
  initializeLoopInfoWrapperPassPass(Registry);
  initializeRegionInfoPassPass(Registry);
  return new CUInstantiation();
}

INITIALIZE_PASS(CUInstantiation, "CUInstantiation",
                "CUInstantiation: determine computation units instances that "
                "can run in parallel.",
                false, false)
