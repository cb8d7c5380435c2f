//===- VariableNaming.cpp - Variable names of the unit passes -------------===//
//
// Shared by CUGeneration and CUInstantiation, so that both name an access the
// same way.
//
//===----------------------------------------------------------------------===//
#include "VariableNaming.h"

#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Support/raw_ostream.h"

#include <cassert>

using namespace llvm;

namespace qvutil {

// Operand 1 of a store; operand 0 of anything else: the pointer of a load or
// a GEP, the first argument of a call (its callee when it has no arguments).
static Value *addressOperand(Instruction *I) {
  return isa<StoreInst>(I) ? I->getOperand(1) : I->getOperand(0);
}

std::string typeText(Type *T) {
  std::string Text;
  raw_string_ostream OS(Text);
  T->print(OS, false, false);
  return OS.str();
}

std::string determineVariableName(Instruction *I, bool &IsGlobal) {
  assert(I && "VariableNaming.cpp: determineVariableName: I != nullptr");
  Value *Address = addressOperand(I);

  if (!Address->hasName()) {
    // An address loaded from memory is named after the variable that held it.
    if (isa<LoadInst>(Address) || isa<StoreInst>(Address))
      return determineVariableName(cast<Instruction>(Address), IsGlobal);
    return "";
  }

  if (isa<GlobalVariable>(Address)) {
    IsGlobal = true;
    return Address->getName().str();
  }

  auto *GEP = dyn_cast<GetElementPtrInst>(Address);
  if (!GEP)
    return Address->getName().str();

  // Drop indices and members: name the root of the address.
  Value *Base = GEP->getPointerOperand();
  auto *BaseGEP = dyn_cast<GetElementPtrInst>(Base);
  if (BaseGEP && Base->getType()->getPointerElementType()->isArrayTy())
    return determineVariableName(BaseGEP, IsGlobal);
  return determineVariableName(GEP, IsGlobal);
}

std::string determineVariableName(Instruction *I) {
  bool IsGlobal = false;
  return determineVariableName(I, IsGlobal);
}

std::string calleeName(const CallBase *Call) {
  if (Function *Callee = Call->getCalledFunction())
    return Callee->getName().str();
  return Call->getCalledOperand()->stripPointerCasts()->getName().str();
}

std::string determineVariableType(Instruction *I) {
  Value *Address = addressOperand(I);
  std::string Prefix;
  auto *GEP = dyn_cast<GetElementPtrInst>(Address);
  if (Address->hasName() && GEP) {
    auto *BaseTy = cast<PointerType>(GEP->getPointerOperand()->getType());
    if (pointsToStruct(BaseTy) && GEP->getNumOperands() > 2)
      Prefix = "STRUCT,";
    if (BaseTy->getPointerElementType()->isArrayTy())
      Prefix = "ARRAY,";
  }
  return Prefix + typeText(Address->getType());
}

Type *pointsToStruct(PointerType *T) {
  assert(T && "VariableNaming.cpp: pointsToStruct: T != nullptr");
  Type *Current = T;
  while (auto *PT = dyn_cast<PointerType>(Current))
    Current = PT->getPointerElementType();
  return Current->isStructTy() ? Current : nullptr;
}

} // namespace qvutil
