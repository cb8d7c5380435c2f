//===- CallOrInvoke.cpp - Which instructions the passes treat as calls ----===//

#include "qvutil.h"

#include "llvm/IR/Instructions.h"
#include "llvm/IR/IntrinsicInst.h"

using namespace llvm;

namespace qvutil {

bool isaCallOrInvoke(const Instruction *I) {
  if (!I)
    return false;
  return (isa<CallInst>(I) && !isa<DbgDeclareInst>(I)) || isa<InvokeInst>(I);
}

} // namespace qvutil
