//===- Plugin.cpp - Unitforge: the CUGeneration pass as an opt plug-in ----===//
//
// Registers the pass with opt (-CUGeneration) when the plug-in is loaded, and
// adds it to the end of clang's optimising pipeline and to its -O0 pipeline.
//
//===----------------------------------------------------------------------===//

#include "CUGeneration.h"

#include "llvm/Analysis/LoopInfo.h"
#include "llvm/Analysis/RegionInfo.h"
#include "llvm/IR/LegacyPassManager.h"
#include "llvm/PassRegistry.h"
#include "llvm/Transforms/IPO/PassManagerBuilder.h"

using namespace llvm;

namespace {

struct Registration {
  Registration() {
    initializeCUGenerationPass(*PassRegistry::getPassRegistry());
  }
} Registered;

void loadPass(const PassManagerBuilder &, legacy::PassManagerBase &PM) {
  PM.add(new LoopInfoWrapperPass());
  PM.add(new RegionInfoPass());
  PM.add(createUnitforge());
}

RegisterStandardPasses
    CUGenerationLoader_Ox(PassManagerBuilder::EP_OptimizerLast, loadPass);
RegisterStandardPasses
    CUGenerationLoader_O0(PassManagerBuilder::EP_EnabledOnOptLevel0, loadPass);

} // namespace
