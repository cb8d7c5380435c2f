//===- VariableNameFinder.cpp - Source-level names of LLVM values ---------===//
//
// Names the variable that a load, store or address computation accesses in
// source terms: A[i+1], s.f, *p. Structure member names come from the
// module's debug information, read once when the finder is built.
//
//===----------------------------------------------------------------------===//

#include "qvutil.h"

#include "llvm/IR/Constants.h"
#include "llvm/IR/DebugInfo.h"
#include "llvm/IR/DebugInfoMetadata.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/GlobalVariable.h"
#include "llvm/IR/InstrTypes.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/Module.h"
#include "llvm/IR/Operator.h"

using namespace llvm;

namespace qvutil {

VariableNameFinder::VariableNameFinder(Module &M) {
  DebugInfoFinder Finder;
  Finder.processModule(M);
  for (DIType *Ty : Finder.types()) {
    auto *Composite = dyn_cast<DICompositeType>(Ty);
    if (!Composite)
      continue;
    // The list position is taken as the IR field index. Static data members
    // occupy no IR field, so listing them would shift every later member.
    std::vector<std::string> Names;
    for (DINode *Element : Composite->getElements())
      if (auto *Member = dyn_cast_or_null<DIDerivedType>(Element))
        if (!Member->isStaticMember())
          Names.push_back(Member->getName().str());
    // The first type found under a name keeps it.
    members.emplace(Composite->getName().str(), std::move(Names));
  }
}

const std::string *
VariableNameFinder::memberName(std::string IRTypeName,
                               int64_t FieldIndex) const {
  // IR names carry the front end's "struct." or "class." prefix; the debug
  // names do not.
  if (IRTypeName.find("struct.") != std::string::npos)
    IRTypeName = IRTypeName.substr(7);
  if (IRTypeName.find("class.") != std::string::npos)
    IRTypeName = IRTypeName.substr(6);
  auto It = members.find(IRTypeName);
  if (It == members.end() || FieldIndex < 0 ||
      static_cast<uint64_t>(FieldIndex) >= It->second.size())
    return nullptr;
  return &It->second[FieldIndex];
}

std::string VariableNameFinder::withMember(std::string Base,
                                           const StructType *StructTy,
                                           const Value *FieldIndex) const {
  const auto *Field = dyn_cast<ConstantInt>(FieldIndex);
  if (!StructTy->hasName() || !Field)
    return Base;
  const std::string *Member =
      memberName(StructTy->getName().str(), Field->getSExtValue());
  return Member ? Base + "." + *Member : Base;
}

std::string VariableNameFinder::getVarName(const Value *V) const {
  if (const auto *GEP = dyn_cast<GetElementPtrInst>(V)) {
    std::string Base = getVarName(GEP->getPointerOperand());
    // Without indices the GEP yields its pointer operand.
    if (GEP->getNumOperands() == 1)
      return Base;
    if (GEP->getNumOperands() == 2)
      return Base + "[" + getVarName(GEP->getOperand(1)) + "]";

    if (const auto *First = dyn_cast<ConstantInt>(GEP->getOperand(1)))
      if (First->getSExtValue() > 0)
        Base += "[" + getVarName(First) + "]";

    Type *SourceTy = GEP->getSourceElementType();
    if (isa<ArrayType>(SourceTy) || isa<VectorType>(SourceTy) ||
        isa<IntegerType>(SourceTy))
      return Base + "[" + getVarName(GEP->getOperand(2)) + "]";

    if (const auto *StructTy = dyn_cast<StructType>(SourceTy))
      return withMember(Base, StructTy, GEP->getOperand(2));
    return Base;
  }

  if (const auto *SExt = dyn_cast<SExtInst>(V))
    return getVarName(SExt->getOperand(0));

  if (const auto *BinOp = dyn_cast<BinaryOperator>(V)) {
    const char *Sign = "";
    switch (BinOp->getOpcode()) {
    case Instruction::Add:
      Sign = "+";
      break;
    case Instruction::Sub:
      Sign = "-";
      break;
    case Instruction::Mul:
      Sign = "*";
      break;
    case Instruction::SDiv:
      Sign = "/";
      break;
    default:
      break;
    }
    return getVarName(BinOp->getOperand(0)) + Sign +
           getVarName(BinOp->getOperand(1));
  }

  if (isa<LoadInst>(V) || isa<StoreInst>(V)) {
    const Value *Ptr = getLoadStorePointerOperand(V);
    if (isa<LoadInst>(Ptr))
      return "*" + getVarName(Ptr);
    return getVarName(Ptr);
  }

  if (const auto *CE = dyn_cast<ConstantExpr>(V)) {
    const auto *GEP = dyn_cast<GEPOperator>(CE);
    const auto *Global =
        GEP ? dyn_cast<GlobalVariable>(GEP->getPointerOperand()) : nullptr;
    auto *StructTy =
        GEP ? dyn_cast<StructType>(GEP->getSourceElementType()) : nullptr;
    if (Global && StructTy) {
      std::string Name = Global->getGlobalIdentifier();
      if (GEP->getNumOperands() < 3)
        return Name;
      return withMember(Name, StructTy, GEP->getOperand(2));
    }
  }

  if (const auto *Int = dyn_cast<ConstantInt>(V))
    return std::to_string(Int->getSExtValue());

  if (V->hasName()) {
    StringRef Name = V->getName();
    return Name.substr(0, Name.find(".addr")).str();
  }

  return "!";
}

} // namespace qvutil
