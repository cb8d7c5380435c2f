//===- VariableNameFinder.cpp - Source-level names of LLVM values ---------===//
//
// Names the variable that a load, store or address computation accesses in
// source terms: A[i+1], s.f, *p. Structure member names come from the
// module's debug information, read once when the finder is built.
//
//===----------------------------------------------------------------------===//

#include "qvutil.h"

#include "llvm/BinaryFormat/Dwarf.h"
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

VariableNameFinder::VariableNameFinder(Module &M) : Layout(M.getDataLayout()) {
  DebugInfoFinder Finder;
  Finder.processModule(M);
  for (DIType *Ty : Finder.types()) {
    auto *Composite = dyn_cast<DICompositeType>(Ty);
    if (!Composite)
      continue;
    // Static data members occupy no IR field, so listing them would shift
    // every later member.
    std::vector<std::string> Names;
    std::vector<MemberPlace> Places;
    for (DINode *Element : Composite->getElements())
      if (auto *Member = dyn_cast_or_null<DIDerivedType>(Element))
        if (!Member->isStaticMember()) {
          Names.push_back(Member->getName().str());
          Places.push_back(placeOf(Member));
        }
    // The first type found under a name keeps it.
    if (members.emplace(Composite->getName().str(), std::move(Names)).second)
      memberPlaces.emplace(Composite->getName().str(), std::move(Places));
  }
}

VariableNameFinder::MemberPlace
VariableNameFinder::placeOf(const DIDerivedType *Member) {
  if (Member->getTag() == dwarf::DW_TAG_inheritance)
    return {Member->isVirtual() ? MemberPlace::VirtualBase : MemberPlace::Base,
            Member->getOffsetInBits()};
  uint64_t Offset = Member->getOffsetInBits();
  if (!Member->isBitField())
    return {MemberPlace::Member, Offset};
  if (auto *Storage =
          dyn_cast_or_null<ConstantInt>(Member->getStorageOffsetInBits()))
    return {MemberPlace::Member, Storage->getZExtValue()};
  // Without a recorded storage offset, take the unit of the declared type
  // that holds the bit field.
  const DIType *Declared = Member->getBaseType();
  while (auto *Derived = dyn_cast_or_null<DIDerivedType>(Declared)) {
    if (Derived->getTag() != dwarf::DW_TAG_typedef &&
        Derived->getTag() != dwarf::DW_TAG_const_type &&
        Derived->getTag() != dwarf::DW_TAG_volatile_type)
      break;
    Declared = Derived->getBaseType();
  }
  uint64_t Unit = Declared ? Declared->getSizeInBits() : 0;
  return {MemberPlace::Member, Unit ? Offset - Offset % Unit : Offset};
}

const std::string *
VariableNameFinder::memberName(const StructType *StructTy,
                               int64_t FieldIndex) const {
  // IR names carry the front end's "struct." or "class." prefix; the debug
  // names do not.
  std::string IRTypeName = StructTy->getName().str();
  if (IRTypeName.find("struct.") != std::string::npos)
    IRTypeName = IRTypeName.substr(7);
  if (IRTypeName.find("class.") != std::string::npos)
    IRTypeName = IRTypeName.substr(6);
  auto It = members.find(IRTypeName);
  if (It == members.end() || FieldIndex < 0)
    return nullptr;
  const std::vector<std::string> &Names = It->second;
  const std::vector<MemberPlace> &Places = memberPlaces.at(IRTypeName);

  // IR fields and debug members need not pair up one to one: bit fields
  // share one storage field, an empty base takes no field. So the element
  // placed at the field's offset names it: a member before a base entry,
  // then the element at the field's own position (a zero-sized member shares
  // the offset of the next one), then the first (bit fields sharing one
  // storage unit are named after the first of them).
  if (static_cast<uint64_t>(FieldIndex) < StructTy->getNumElements()) {
    uint64_t Offset =
        Layout.getStructLayout(const_cast<StructType *>(StructTy))
            ->getElementOffsetInBits(FieldIndex);
    int Best = -1, BestRank = -1;
    for (size_t I = 0; I < Places.size(); ++I) {
      if (Places[I].EntryKind == MemberPlace::VirtualBase ||
          Places[I].OffsetInBits != Offset)
        continue;
      int Rank = (Places[I].EntryKind == MemberPlace::Member ? 2 : 0) +
                 (I == static_cast<uint64_t>(FieldIndex) ? 1 : 0);
      if (Rank > BestRank) {
        Best = I;
        BestRank = Rank;
      }
    }
    if (Best >= 0)
      return &Names[Best];
  }
  // No element at that offset: the field's position in the list.
  if (static_cast<uint64_t>(FieldIndex) >= Names.size())
    return nullptr;
  return &Names[FieldIndex];
}

std::string VariableNameFinder::withMember(std::string Base,
                                           const StructType *StructTy,
                                           const Value *FieldIndex) const {
  const auto *Field = dyn_cast<ConstantInt>(FieldIndex);
  if (!StructTy->hasName() || !Field)
    return Base;
  const std::string *Member = memberName(StructTy, Field->getSExtValue());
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
