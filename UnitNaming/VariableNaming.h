//===- VariableNaming.h - Variable names of the unit passes -----*- C++ -*-===//
//
// The coarse naming that both computational-unit passes use for the variable
// a load, store or call accesses: the IR name of the variable at the root of
// the address, without indices or member names, ".addr" endings kept.
//
//===----------------------------------------------------------------------===//
#ifndef QUORVEX_UNITNAMING_VARIABLENAMING_H
#define QUORVEX_UNITNAMING_VARIABLENAMING_H

#include <string>

namespace llvm {
class CallBase;
class Instruction;
class PointerType;
class Type;
} // namespace llvm

namespace qvutil {

// Name of the variable that I (a load, a store or a call) accesses; empty when
// the address cannot be followed to a named value. Sets IsGlobal to true when
// that variable is a global variable and never clears it.
std::string determineVariableName(llvm::Instruction *I, bool &IsGlobal);

// The same name, for callers that do not ask whether it is a global.
std::string determineVariableName(llvm::Instruction *I);

// Printed LLVM type of I's address, prefixed "STRUCT," for a member access
// and "ARRAY," for an element of an array.
std::string determineVariableType(llvm::Instruction *I);

// Name of the function that Call calls, or of the called value after pointer
// casts when no function is known (empty for an unnamed value). Both unit
// passes name calls by it, so a pair file's function names match.
std::string calleeName(const llvm::CallBase *Call);

// T as LLVM prints it in the textual IR syntax (i32*, %struct.S*).
std::string typeText(llvm::Type *T);

// The structure type that T finally points to through any number of pointer
// levels, or null.
llvm::Type *pointsToStruct(llvm::PointerType *T);

} // namespace qvutil

#endif // QUORVEX_UNITNAMING_VARIABLENAMING_H
