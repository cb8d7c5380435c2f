//===- CUGeneration.h - Computational-unit generation pass ------*- C++ -*-===//
//
// Unitforge: the function pass CUGeneration (opt -CUGeneration) writes
// Data.xml, OriginalVariables.txt and QV_CUIDCounter.txt in the working
// directory.
//
//===----------------------------------------------------------------------===//
#ifndef QUORVEX_CUGENERATION_CUGENERATION_H
#define QUORVEX_CUGENERATION_CUGENERATION_H

namespace llvm {
class FunctionPass;
} // namespace llvm

// A new CUGeneration pass with its analyses registered; the caller owns it.
llvm::FunctionPass *createUnitforge();

#endif // QUORVEX_CUGENERATION_CUGENERATION_H
