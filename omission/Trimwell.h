//===- Trimwell.h - Omission of redundant access instrumentation -*- C++ -*-===//
//
// The module pass Trimwell (opt -trimwell), run after -Quorvex on the same
// module. The pass is the static library TrimwellPass; the Trimwell plug-in
// registers it with opt.
//
//===----------------------------------------------------------------------===//
#ifndef QUORVEX_OMISSION_TRIMWELL_H
#define QUORVEX_OMISSION_TRIMWELL_H

namespace llvm {
class PassRegistry;

// Registers the pass as -trimwell.
void initializeTrimwellPass(PassRegistry &Registry);
} // namespace llvm

#endif // QUORVEX_OMISSION_TRIMWELL_H
