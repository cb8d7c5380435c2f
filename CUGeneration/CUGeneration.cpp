//===- CUGeneration.cpp - Describe functions as computational units -------===//
//
// The function pass CUGeneration describes every analysed function as a tree
// of nodes: the function, its loops, its computational units and the functions
// those units call. A computational unit is a stretch of one basic block in
// which no shared variable is read after it was written: each block opens a
// unit, and a load of a shared variable that the current unit has stored to
// closes it and opens the next one at that load.
//
// After each function the tree is appended to "Data.xml" as one <Nodes> block
// and the accumulated variable list to "OriginalVariables.txt". Node ids come
// from a counter that continues across functions, modules and runs through
// "QV_CUIDCounter.txt". The only change made to the module is that unnamed
// basic blocks are named after their first unit.
//
//===----------------------------------------------------------------------===//

#include "CUGeneration.h"
#include "VariableNaming.h"
#include "qvutil.h"

#include "llvm/Analysis/CallGraph.h"
#include "llvm/Analysis/LoopInfo.h"
#include "llvm/Analysis/RegionInfo.h"
#include "llvm/IR/DataLayout.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/IntrinsicInst.h"
#include "llvm/IR/Module.h"
#include "llvm/InitializePasses.h"
#include "llvm/Pass.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace llvm;

namespace {

// Number that the next node receives; read from and written back to
// "QV_CUIDCounter.txt".
uint32_t CUIDCounter = 0;
// File id of the function being analysed; getLID may fill it in.
int fileID = 0;
// Receives the is-global output of the naming routine during unit
// construction, where it is not needed.
bool defaultIsGlobalVariableValue = false;

const char *const CounterFileName = "QV_CUIDCounter.txt";
const char *const DataFileName = "Data.xml";
const char *const OriginalVariablesFileName = "OriginalVariables.txt";

enum NodeType { CU = 0, FUNCTION = 1, LOOP = 2, CALL = 3 };

struct Variable_struct {
  std::string name;
  std::string type;

  Variable_struct(std::string Name, std::string Type)
      : name(std::move(Name)), type(std::move(Type)) {}

  // Variables are told apart by name alone.
  bool operator<(const Variable_struct &Other) const {
    return name < Other.name;
  }
};

struct Node_struct {
  std::string id;
  int type = FUNCTION;
  int startLine = 0;
  int endLine = 0;
  std::string name;
  std::vector<Variable_struct> arguments;
  std::vector<Node_struct *> children;
  Node_struct *parent = nullptr;
  std::string recursiveFunctionCall;

  // Takes the next number under the current file id.
  Node_struct()
      : id(std::to_string(fileID) + ":" + std::to_string(CUIDCounter)) {
    ++CUIDCounter;
  }
};

struct CU_struct : Node_struct {
  std::string basicBlockId;
  uint32_t readDataSize = 0;
  uint32_t writeDataSize = 0;
  uint32_t instructionsCount = 0;
  std::vector<std::string> successors;
  std::set<int> instructionLines;
  std::set<int> readPhaseLines;
  std::set<int> writePhaseLines;
  std::set<Variable_struct> localVariables;
  std::set<Variable_struct> globalVariables;
  std::map<int, std::vector<Node_struct *>> callsByLine;

  CU_struct() { type = CU; }

  // Gives the unit's number back; the unit keeps its id and stays in the
  // tree, so the next node created carries the same id.
  void removeCU() { --CUIDCounter; }
};

using BlockCUMap = std::map<std::string, std::vector<CU_struct *>>;

// F's formal arguments, in order, as (name, printed type).
void appendArguments(Node_struct *Node, Function &F) {
  for (Argument &Arg : F.args())
    Node->arguments.emplace_back(Arg.getName().str(),
                                 qvutil::typeText(Arg.getType()));
}

// Text form of a LID, both parts computed unsigned: -1 reads 262143:16383.
std::string lineText(int LID) {
  if (LID == 0)
    return "*";
  uint32_t Value = static_cast<uint32_t>(LID);
  return std::to_string(Value >> qvutil::LIDLineBits) + ":" +
         std::to_string(Value & qvutil::LIDLineMask);
}

class CUGeneration : public FunctionPass {
public:
  static char ID;

  CUGeneration() : FunctionPass(ID) {}
  ~CUGeneration() override;

  StringRef getPassName() const override { return "CUGeneration"; }
  bool doInitialization(Module &M) override;
  bool doFinalization(Module &M) override;
  void getAnalysisUsage(AnalysisUsage &AU) const override;
  bool runOnFunction(Function &F) override;

private:
  Module *thisModule = nullptr;
  std::set<std::string> programGlobalVariables;
  std::set<std::string> originalVariables;
  std::ofstream *dataFile = nullptr;
  std::ofstream *originalVariablesFile = nullptr;
  std::ofstream *counterFile = nullptr;
  // Function, loop and call nodes of the function being analysed; its units
  // are owned by its functionCUs.
  std::vector<std::unique_ptr<Node_struct>> treeNodes;

  void initializeCUIDCounter();
  Node_struct *newTreeNode(int Type);
  bool isShared(const std::string &Name,
                const std::set<std::string> &sharedVariables) const;
  void closeCU(CU_struct *Unit, std::vector<CU_struct *> &functionCUs);

  // Unit construction.
  void populateGlobalVariablesSet(Region *TopRegion,
                                  std::set<std::string> &sharedVariables);
  void createCUs(Region *TopRegion, std::set<std::string> &sharedVariables,
                 std::vector<CU_struct *> &functionCUs, BlockCUMap &blockCUs,
                 Node_struct *functionNode, LoopInfo &LI);
  void createCallNodes(BasicBlock *BB, BlockCUMap &blockCUs);
  void fillCUVariables(Region *TopRegion,
                       std::set<std::string> &sharedVariables,
                       std::vector<CU_struct *> &functionCUs,
                       BlockCUMap &blockCUs);
  void fillStartEndLineNumbers(Node_struct *Node);
  void findStartEndLineNumbers(Node_struct *Node, int &First, int &Last);
  bool isRecursive(Function &F, CallGraph &CG);

  // Output.
  void secureStream();
  void printOriginalVariables(const std::set<std::string> &Variables);
  void printData(Node_struct *Root);
  void printTree(Node_struct *Root);
  void printNode(Node_struct *Node);
  std::string getLineNumbersString(const std::set<int> &Lines);
  std::string getChildrenNodesString(Node_struct *Node);
  std::string xmlEscape(std::string Text);
  void closeOutputFiles();

  // Variable naming, shared with CUInstantiation.
  std::string determineVariableName(Instruction *I, bool &IsGlobalVariable) {
    return qvutil::determineVariableName(I, IsGlobalVariable);
  }
  std::string determineVariableType(Instruction *I) {
    return qvutil::determineVariableType(I);
  }
  Type *pointsToStruct(PointerType *PTy) { return qvutil::pointsToStruct(PTy); }
};

} // namespace

char CUGeneration::ID = 0;

CUGeneration::~CUGeneration() {
  delete dataFile;
  delete originalVariablesFile;
  delete counterFile;
}

//===----------------------------------------------------------------------===//
// Driver
//===----------------------------------------------------------------------===//

bool CUGeneration::doInitialization(Module &M) {
  CUIDCounter = 0;
  defaultIsGlobalVariableValue = false;
  thisModule = &M;
  initializeCUIDCounter();

  // Globals without a "." are the program's own: the ".str" literals and the
  // front end's function-local statics are left out.
  for (GlobalVariable &GV : M.globals()) {
    std::string Name = GV.getName().str();
    if (Name.find('.') != std::string::npos)
      continue;
    programGlobalVariables.insert(Name);
    originalVariables.insert(Name);
  }
  return true;
}

void CUGeneration::initializeCUIDCounter() {
  if (!qvutil::fexists(CounterFileName))
    return;
  std::ifstream In(CounterFileName);
  // A failed extraction stores 0.
  In >> CUIDCounter;
}

bool CUGeneration::doFinalization(Module &) {
  if (counterFile && counterFile->is_open()) {
    *counterFile << CUIDCounter;
    counterFile->flush();
    counterFile->close();
  }
  return true;
}

void CUGeneration::getAnalysisUsage(AnalysisUsage &AU) const {
  AU.addRequiredTransitive<RegionInfoPass>();
  AU.addRequired<LoopInfoWrapperPass>();
  AU.addPreserved<LoopInfoWrapperPass>();
  AU.addRequired<CallGraphWrapperPass>();
  AU.setPreservesAll();
}

bool CUGeneration::runOnFunction(Function &F) {
  StringRef FunctionName = F.getName();
  for (const char *Skipped :
       {"llvm.dbg", "__qv_", "__cx", "__clang", "pthread_"})
    if (FunctionName.contains(Skipped))
      return false;

  std::vector<CU_struct *> functionCUs;
  std::set<std::string> sharedVariables;
  BlockCUMap blockCUs;

  qvutil::determineFileID(F, fileID);

  Node_struct *functionNode = newTreeNode(FUNCTION);
  functionNode->name = FunctionName.str();
  appendArguments(functionNode, F);

  LoopInfo &LI = getAnalysis<LoopInfoWrapperPass>().getLoopInfo();
  Region *TopRegion =
      getAnalysis<RegionInfoPass>().getRegionInfo().getTopLevelRegion();

  populateGlobalVariablesSet(TopRegion, sharedVariables);
  createCUs(TopRegion, sharedVariables, functionCUs, blockCUs, functionNode,
            LI);
  fillCUVariables(TopRegion, sharedVariables, functionCUs, blockCUs);
  fillStartEndLineNumbers(functionNode);

  secureStream();
  printOriginalVariables(originalVariables);
  printData(functionNode);

  for (CU_struct *Unit : functionCUs)
    delete Unit;
  treeNodes.clear();
  return false;
}

Node_struct *CUGeneration::newTreeNode(int Type) {
  treeNodes.push_back(std::make_unique<Node_struct>());
  treeNodes.back()->type = Type;
  return treeNodes.back().get();
}

//===----------------------------------------------------------------------===//
// Unit construction
//===----------------------------------------------------------------------===//

bool CUGeneration::isShared(
    const std::string &Name,
    const std::set<std::string> &sharedVariables) const {
  return sharedVariables.count(Name) || programGlobalVariables.count(Name);
}

// A unit without source lines gives its number back and spans -1 to -1.
void CUGeneration::closeCU(CU_struct *Unit,
                           std::vector<CU_struct *> &functionCUs) {
  if (Unit->instructionLines.empty()) {
    Unit->removeCU();
    Unit->startLine = -1;
    Unit->endLine = -1;
  } else {
    Unit->startLine = *Unit->instructionLines.begin();
    Unit->endLine = *Unit->instructionLines.rbegin();
  }
  functionCUs.push_back(Unit);
}

// A name accessed in more than one block is shared; names of globals are
// recorded as program globals.
void CUGeneration::populateGlobalVariablesSet(
    Region *TopRegion, std::set<std::string> &sharedVariables) {
  std::map<std::string, BasicBlock *> firstBlock;
  for (BasicBlock *BB : TopRegion->blocks()) {
    for (Instruction &I : *BB) {
      if (!isa<LoadInst>(I) && !isa<StoreInst>(I) && !isa<CallInst>(I))
        continue;
      bool IsGlobalVariable = false;
      std::string Name = determineVariableName(&I, IsGlobalVariable);
      if (IsGlobalVariable)
        programGlobalVariables.insert(Name);
      auto Found = firstBlock.find(Name);
      if (Found == firstBlock.end())
        firstBlock.emplace(Name, BB);
      else if (Found->second != BB)
        sharedVariables.insert(Name);
    }
  }
}

void CUGeneration::createCUs(Region *TopRegion,
                             std::set<std::string> &sharedVariables,
                             std::vector<CU_struct *> &functionCUs,
                             BlockCUMap &blockCUs, Node_struct *functionNode,
                             LoopInfo &LI) {
  const DataLayout &DL = thisModule->getDataLayout();
  std::map<Loop *, Node_struct *> loopNodes;
  Node_struct *currentNode = functionNode;
  std::set<std::string> writtenVariables;

  for (BasicBlock *BB : TopRegion->blocks()) {
    // A loop node hangs below the node that is current when the first block
    // of its loop is met.
    if (Loop *L = LI.getLoopFor(BB)) {
      auto Found = loopNodes.find(L);
      if (Found != loopNodes.end()) {
        currentNode = Found->second;
      } else {
        Node_struct *LoopNode = newTreeNode(LOOP);
        LoopNode->parent = currentNode;
        currentNode->children.push_back(LoopNode);
        loopNodes[L] = LoopNode;
        currentNode = LoopNode;
      }
    } else {
      while (currentNode->type == LOOP)
        currentNode = currentNode->parent;
    }

    auto *Unit = new CU_struct();
    if (!BB->hasName())
      BB->setName(Unit->id);
    std::string BlockName = BB->getName().str();
    Unit->basicBlockId = BlockName;
    currentNode->children.push_back(Unit);
    std::vector<CU_struct *> &BlockUnits = blockCUs[BlockName];
    BlockUnits.push_back(Unit);

    for (Instruction &I : *BB) {
      int LID = qvutil::getLID(&I, fileID);
      if (LID > 0) {
        Unit->instructionLines.insert(LID);
        ++Unit->instructionsCount;
      }

      if (auto *Store = dyn_cast<StoreInst>(&I)) {
        // The width of the address, not of the stored value.
        Unit->writeDataSize +=
            DL.getTypeSizeInBits(Store->getPointerOperand()->getType())
                .getFixedSize();
        std::string Name =
            determineVariableName(Store, defaultIsGlobalVariableValue);
        if (isShared(Name, sharedVariables)) {
          writtenVariables.insert(Name);
          if (LID > 0)
            Unit->writePhaseLines.insert(LID);
        }
        continue;
      }

      auto *Load = dyn_cast<LoadInst>(&I);
      if (!Load)
        continue;
      Unit->readDataSize +=
          DL.getTypeSizeInBits(Load->getType()).getFixedSize();
      std::string Name =
          determineVariableName(Load, defaultIsGlobalVariableValue);
      if (!writtenVariables.count(Name)) {
        if (isShared(Name, sharedVariables) && LID > 0)
          Unit->readPhaseLines.insert(LID);
        continue;
      }

      // Read after write of a shared variable: the load opens the next unit.
      Unit->readPhaseLines.erase(LID);
      Unit->writePhaseLines.erase(LID);
      Unit->instructionLines.erase(LID);
      if (LID > 0)
        --Unit->instructionsCount;
      closeCU(Unit, functionCUs);
      writtenVariables.clear();

      CU_struct *Next = new CU_struct();
      Next->basicBlockId = BlockName;
      currentNode->children.push_back(Next);
      Unit->successors.push_back(Next->id);
      BlockUnits.push_back(Next);
      Unit = Next;
      if (LID > 0) {
        Unit->readPhaseLines.insert(LID);
        Unit->instructionLines.insert(LID);
      }
    }
    closeCU(Unit, functionCUs);
    writtenVariables.clear();

    createCallNodes(BB, blockCUs);
  }
}

// One call node per call of BB, attached to the first of BB's units whose
// line range holds the call's line.
void CUGeneration::createCallNodes(BasicBlock *BB, BlockCUMap &blockCUs) {
  CallGraph &CG = getAnalysis<CallGraphWrapperPass>().getCallGraph();
  std::vector<CU_struct *> &BlockUnits = blockCUs[BB->getName().str()];

  for (Instruction &I : *BB) {
    auto *Call = dyn_cast<CallInst>(&I);
    if (!Call || isa<DbgDeclareInst>(Call) || isa<DbgValueInst>(Call))
      continue;

    Node_struct *CallNode = newTreeNode(CALL);
    int LID = qvutil::getLID(Call, fileID);
    CallNode->name = qvutil::calleeName(Call);
    if (Function *Callee = Call->getCalledFunction()) {
      appendArguments(CallNode, *Callee);
      if (isRecursive(*Callee, CG))
        CallNode->recursiveFunctionCall =
            CallNode->name + " " + lineText(LID) + ",";
    }

    for (CU_struct *Unit : BlockUnits) {
      if (Unit->startLine <= LID && LID <= Unit->endLine) {
        Unit->instructionLines.insert(LID);
        Unit->children.push_back(CallNode);
        Unit->callsByLine[LID].push_back(CallNode);
        break;
      }
    }
  }
}

void CUGeneration::fillCUVariables(Region *TopRegion,
                                   std::set<std::string> &sharedVariables,
                                   std::vector<CU_struct *> &,
                                   BlockCUMap &blockCUs) {
  for (BasicBlock *BB : TopRegion->blocks()) {
    std::vector<CU_struct *> &BlockUnits = blockCUs[BB->getName().str()];

    // The block's last unit is followed by the first unit of each successor,
    // repetitions kept.
    Instruction *Terminator = BB->getTerminator();
    for (unsigned S = 0, E = Terminator->getNumSuccessors(); S != E; ++S) {
      auto Found = blockCUs.find(Terminator->getSuccessor(S)->getName().str());
      if (Found != blockCUs.end() && !Found->second.empty())
        BlockUnits.back()->successors.push_back(Found->second.front()->id);
    }

    // The accesses are walked with a cursor over the block's units that
    // moves on at most one unit per access.
    size_t Cursor = 0;
    for (Instruction &I : *BB) {
      if (!isa<LoadInst>(I) && !isa<StoreInst>(I))
        continue;
      int LID = qvutil::getLID(&I, fileID);
      if (LID == 0)
        continue;
      Variable_struct Variable(
          determineVariableName(&I, defaultIsGlobalVariableValue),
          determineVariableType(&I));
      std::string Name = Variable.name;
      if (StringRef(Variable.type).startswith("ARRAY"))
        Name = "ARRAY, " + Name;

      if (BlockUnits[Cursor]->endLine < LID && Cursor + 1 < BlockUnits.size())
        ++Cursor;
      CU_struct *Unit = BlockUnits[Cursor];
      if (isShared(Name, sharedVariables))
        Unit->globalVariables.insert(Variable);
      else
        Unit->localVariables.insert(Variable);
      originalVariables.insert(Name);
    }
  }
}

void CUGeneration::fillStartEndLineNumbers(Node_struct *Node) {
  if (Node->type != CU) {
    int First = -1, Last = -1;
    findStartEndLineNumbers(Node, First, Last);
    Node->startLine = First;
    Node->endLine = Last;
  }
  for (Node_struct *Child : Node->children)
    fillStartEndLineNumbers(Child);
}

void CUGeneration::findStartEndLineNumbers(Node_struct *Node, int &First,
                                           int &Last) {
  if (Node->type == CU && Node->startLine != -1) {
    if (First == -1 || Node->startLine < First)
      First = Node->startLine;
    if (Last < Node->endLine)
      Last = Node->endLine;
  }
  for (Node_struct *Child : Node->children)
    findStartEndLineNumbers(Child, First, Last);
}

// True when F calls itself directly. The call graph holds every function
// of the module except the debug intrinsics (llvm.dbg.label among them),
// which call nothing.
bool CUGeneration::isRecursive(Function &F, CallGraph &CG) {
  if (isDbgInfoIntrinsic(F.getIntrinsicID()))
    return false;
  CallGraphNode *Node = CG[&F];
  for (unsigned I = 0, E = Node->size(); I != E; ++I)
    if ((*Node)[I]->getFunction() == &F)
      return true;
  return false;
}

//===----------------------------------------------------------------------===//
// Output
//===----------------------------------------------------------------------===//

void CUGeneration::secureStream() {
  delete originalVariablesFile;
  originalVariablesFile =
      new std::ofstream(OriginalVariablesFileName, std::ios_base::app);
  delete dataFile;
  dataFile = new std::ofstream(DataFileName, std::ios_base::app);
  // Emptied now; doFinalization writes the final value into the stream of
  // the module's last analysed function.
  delete counterFile;
  counterFile = new std::ofstream(CounterFileName, std::ios_base::trunc);
}

void CUGeneration::printOriginalVariables(
    const std::set<std::string> &Variables) {
  for (const std::string &Name : Variables)
    *originalVariablesFile << Name << std::endl;
}

void CUGeneration::printData(Node_struct *Root) {
  *dataFile << "<Nodes>" << std::endl << std::endl;
  printTree(Root);
  *dataFile << "</Nodes>" << std::endl << std::endl << std::endl;
  closeOutputFiles();
}

void CUGeneration::printTree(Node_struct *Root) {
  printNode(Root);
  for (Node_struct *Child : Root->children)
    printTree(Child);
}

void CUGeneration::printNode(Node_struct *Node) {
  // Calls of LLVM intrinsics are left out; their ids stay in the lists.
  if (StringRef(Node->name).startswith("llvm"))
    return;

  std::ofstream &Out = *dataFile;
  Out << "\t<Node"
      << " id=\"" << xmlEscape(Node->id) << "\""
      << " type=\"" << Node->type << "\""
      << " name=\"" << xmlEscape(Node->name) << "\""
      << " startsAtLine = \"" << lineText(Node->startLine) << "\""
      << " endsAtLine = \"" << lineText(Node->endLine) << "\""
      << ">" << std::endl;
  Out << "\t\t<childrenNodes>" << getChildrenNodesString(Node)
      << "</childrenNodes>" << std::endl;

  if (Node->type == FUNCTION || Node->type == CALL) {
    Out << "\t\t<funcArguments>" << std::endl;
    for (const Variable_struct &Arg : Node->arguments)
      Out << "\t\t\t<arg type=\"" << xmlEscape(Arg.type) << "\">"
          << xmlEscape(Arg.name) << "</arg>" << std::endl;
    Out << "\t\t</funcArguments>" << std::endl;
  }

  if (Node->type == CU) {
    auto *Unit = static_cast<CU_struct *>(Node);
    // Block and callee names are escaped too: IR names may hold any
    // character, and a raw one would break the block's XML.
    Out << "\t\t<BasicBlockID>" << xmlEscape(Unit->basicBlockId)
        << "</BasicBlockID>" << std::endl;
    Out << "\t\t<readDataSize>" << Unit->readDataSize << "</readDataSize>"
        << std::endl;
    Out << "\t\t<writeDataSize>" << Unit->writeDataSize << "</writeDataSize>"
        << std::endl;
    Out << "\t\t<instructionsCount>" << Unit->instructionsCount
        << "</instructionsCount>" << std::endl;
    Out << "\t\t<instructionLines count=\"" << Unit->instructionLines.size()
        << "\">" << getLineNumbersString(Unit->instructionLines)
        << "</instructionLines>" << std::endl;
    Out << "\t\t<readPhaseLines count=\"" << Unit->readPhaseLines.size()
        << "\">" << getLineNumbersString(Unit->readPhaseLines)
        << "</readPhaseLines>" << std::endl;
    Out << "\t\t<writePhaseLines count=\"" << Unit->writePhaseLines.size()
        << "\">" << getLineNumbersString(Unit->writePhaseLines)
        << "</writePhaseLines>" << std::endl;

    Out << "\t\t<successors>" << std::endl;
    for (const std::string &Successor : Unit->successors)
      Out << "\t\t\t<CU>" << Successor << "</CU>" << std::endl;
    Out << "\t\t</successors>" << std::endl;

    Out << "\t\t<localVariables>" << std::endl;
    for (const Variable_struct &Var : Unit->localVariables)
      Out << "\t\t\t<local type=\"" << xmlEscape(Var.type) << "\">"
          << xmlEscape(Var.name) << "</local>" << std::endl;
    Out << "\t\t</localVariables>" << std::endl;

    Out << "\t\t<globalVariables>" << std::endl;
    for (const Variable_struct &Var : Unit->globalVariables)
      Out << "\t\t\t<global type=\"" << xmlEscape(Var.type) << "\">"
          << xmlEscape(Var.name) << "</global>" << std::endl;
    Out << "\t\t</globalVariables>" << std::endl;

    Out << "\t\t<callsNode>" << std::endl;
    for (auto &Entry : Unit->callsByLine) {
      for (Node_struct *Call : Entry.second) {
        Out << "\t\t\t<nodeCalled atLine=\"" << lineText(Entry.first) << "\">"
            << Call->id << "</nodeCalled>" << std::endl;
        Out << "\t\t\t\t<recursiveFunctionCall>"
            << xmlEscape(Call->recursiveFunctionCall)
            << "</recursiveFunctionCall>" << std::endl;
      }
    }
    Out << "\t\t</callsNode>" << std::endl;
  }

  Out << "\t</Node>" << std::endl << std::endl;
}

// Line texts in ascending LID order; LID 0 has no text and is left out.
std::string CUGeneration::getLineNumbersString(const std::set<int> &Lines) {
  std::string Text;
  for (int LID : Lines) {
    if (LID == 0)
      continue;
    if (!Text.empty())
      Text += ",";
    Text += lineText(LID);
  }
  return Text;
}

std::string CUGeneration::getChildrenNodesString(Node_struct *Node) {
  std::string Text;
  for (Node_struct *Child : Node->children) {
    if (!Text.empty())
      Text += ",";
    Text += Child->id;
  }
  return Text;
}

std::string CUGeneration::xmlEscape(std::string Text) {
  std::string Escaped;
  Escaped.reserve(Text.size());
  for (char C : Text) {
    switch (C) {
    case '"':
      Escaped += "&quot;";
      break;
    case '&':
      Escaped += "&amp;";
      break;
    case '<':
      Escaped += "&lt;";
      break;
    case '>':
      Escaped += "&gt;";
      break;
    default:
      Escaped += C;
    }
  }
  return Escaped;
}

void CUGeneration::closeOutputFiles() {
  for (std::ofstream *File : {dataFile, originalVariablesFile}) {
    if (File && File->is_open()) {
      File->flush();
      File->close();
    }
  }
}

//===----------------------------------------------------------------------===//
// Registration
//===----------------------------------------------------------------------===//

FunctionPass *createUnitforge() {
  PassRegistry &Registry = *PassRegistry::getPassRegistry();
  initializeLoopInfoWrapperPassPass(Registry);
  initializeRegionInfoPassPass(Registry);
  return new CUGeneration();
}

INITIALIZE_PASS(CUGeneration, "CUGeneration",
                "CUGeneration: determine computation units.", false, false)
