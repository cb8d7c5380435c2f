//===- CUGeneration.h - Computational-unit generation pass ------*- C++ -*-===//
//
// The function pass CUGeneration (opt -CUGeneration) writes Data.xml,
// OriginalVariables.txt and QV_CUIDCounter.txt in the working directory. The
// pass is the static library UnitforgePass; the Unitforge plug-in registers
// it with opt and clang's pipelines.
//
//===----------------------------------------------------------------------===//
#ifndef QUORVEX_CUGENERATION_CUGENERATION_H
#define QUORVEX_CUGENERATION_CUGENERATION_H

namespace llvm {
class FunctionPass;
class PassRegistry;

// Registers the pass as -CUGeneration.
void initializeCUGenerationPass(PassRegistry &Registry);
} // namespace llvm

// A new CUGeneration pass with its analyses registered; the caller owns it.
llvm::FunctionPass *createUnitforge();

#endif // QUORVEX_CUGENERATION_CUGENERATION_H
