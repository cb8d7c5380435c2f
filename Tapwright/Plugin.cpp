//===- Plugin.cpp - Tapwright: the Quorvex pass as an opt plug-in ---------===//
//
// Registers the pass with opt (-Quorvex) when the plug-in is loaded, and adds
// it to the end of clang's optimising pipeline and to its -O0 pipeline.
//
//===----------------------------------------------------------------------===//

#include "Quorvex.h"

#include "llvm/Analysis/LoopInfo.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/PassRegistry.h"
#include "llvm/Transforms/IPO/PassManagerBuilder.h"

using namespace llvm;

namespace {

struct Registration {
  Registration() { initializeQuorvexPass(*PassRegistry::getPassRegistry()); }
} Registered;

void loadPass(const PassManagerBuilder &, legacy::PassManagerBase &PM) {
  PM.add(new LoopInfoWrapperPass());
  PM.add(createQuorvexPass());
}

RegisterStandardPasses QuorvexLoader_Ox(PassManagerBuilder::EP_OptimizerLast,
                                        loadPass);
RegisterStandardPasses
    QuorvexLoader_O0(PassManagerBuilder::EP_EnabledOnOptLevel0, loadPass);

} // namespace
