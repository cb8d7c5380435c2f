//===- Plugin.cpp - Trimwell: the omission pass as an opt plug-in ---------===//
//
// Registers the pass with opt (-trimwell) when the plug-in is loaded. It is
// named on the command line only, after -Quorvex.
//
//===----------------------------------------------------------------------===//

#include "Trimwell.h"

#include "llvm/PassRegistry.h"

using namespace llvm;

namespace {

struct Registration {
  Registration() { initializeTrimwellPass(*PassRegistry::getPassRegistry()); }
} Registered;

} // namespace
