//===- CUInstantiation.h - Unit-instantiation pass --------------*- C++ -*-===//
//
// The module pass CUInstantiation (opt -CUInstantiation -input=<pair file>)
// inserts the __CUInstantiation callbacks. The pass is the static library
// UnitwatchPass; the Unitwatch plug-in registers it with opt and clang's
// pipelines.
//
//===----------------------------------------------------------------------===//
#ifndef QUORVEX_CUINSTANTIATION_CUINSTANTIATION_H
#define QUORVEX_CUINSTANTIATION_CUINSTANTIATION_H

namespace llvm {
class ModulePass;
class PassRegistry;

// Registers the pass as -CUInstantiation.
void initializeCUInstantiationPass(PassRegistry &Registry);
} // namespace llvm

// A new CUInstantiation pass with its analyses registered; the caller owns
// it.
llvm::ModulePass *createUnitwatch();

#endif // QUORVEX_CUINSTANTIATION_CUINSTANTIATION_H
