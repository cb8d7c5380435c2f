//===- Quorvex.h - Dependence-profiling instrumentation pass ----*- C++ -*-===//
//
// The function pass Quorvex inserts the calls of the Probelib runtime at every
// load, store, alloca, call, function entry and exit, loop entry and exit, and
// at program end. The pass is the static library QuorvexPass; the Tapwright
// plug-in registers it with opt (-Quorvex) and clang's pipelines, and
// programs that build their own pipelines use the factory below.
//
//===----------------------------------------------------------------------===//
#ifndef QUORVEX_TAPWRIGHT_QUORVEX_H
#define QUORVEX_TAPWRIGHT_QUORVEX_H

namespace llvm {
class FunctionPass;
class PassRegistry;

// Registers the pass as -Quorvex, with the analyses it requires.
void initializeQuorvexPass(PassRegistry &Registry);
} // namespace llvm

// A new Quorvex pass; registers LoopInfoWrapperPass, which it requires.
llvm::FunctionPass *createQuorvexPass();

#endif // QUORVEX_TAPWRIGHT_QUORVEX_H
