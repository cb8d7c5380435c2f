//===- qvutil.h - Line identifiers, file ids and variable names -*- C++ -*-===//
//
// Helpers shared by every Quorvex pass: the LID of a source position (laid
// out as quorvex/LID.h defines), the file ids read from the file-id mapping
// named by -fm-path, and the finder that turns an LLVM value into the
// source-level name of the accessed variable.
//
//===----------------------------------------------------------------------===//
#ifndef QUORVEX_UTILS_QVUTIL_H
#define QUORVEX_UTILS_QVUTIL_H

#include "quorvex/ExePath.h" // get_exe_dir
#include "quorvex/LID.h"     // packLID, decodeLID

#include "llvm/IR/DataLayout.h"
#include "llvm/Support/CommandLine.h"

#include <map>
#include <string>
#include <vector>

namespace llvm {
class DIDerivedType;
class Function;
class FunctionType;
class Instruction;
class Module;
class StructType;
class Twine;
class Value;
} // namespace llvm

namespace qvutil {

// Path of the file-id mapping: lines of a decimal id, a TAB and an absolute
// source path. Registered once per process by Helpkit.
extern llvm::cl::opt<std::string> FileMappingPath;

// Splits Str at every Delim as a string stream read up to each delimiter
// would: empty items between delimiters are kept, a trailing delimiter adds
// none. The caller deletes the result.
std::vector<std::string> *split(std::string Str, char Delim);

// True when Path can be opened for reading.
bool fexists(const std::string &Path);

// The id that the mapping at MappingPath gives to SourcePath; 0 when the
// mapping cannot be opened (or is no regular file) or does not list the
// path.
int getFileID(std::string MappingPath, std::string SourcePath);

// File id of F's source file: 1 when the mapping cannot be opened (or is no
// regular file), 0 when F has no debug information or its resolved path is
// not listed.
void determineFileID(llvm::Function &F, int &FileID);

// LID of I: (FileID << 14) + line, 0 without a source position. With FileID 0
// the instruction's own debug path is looked up and the id found is written
// back into FileID; -1 when that lookup fails.
int getLID(llvm::Instruction *I, int &FileID);

// Stops the optimizer on input that the pass cannot handle: prints
// "LLVM ERROR: <Message>" to the error stream, removes the optimizer's
// unfinished output and ends the process with status 1, without the crash
// report of report_fatal_error.
[[noreturn]] void stopOnBadInput(const llvm::Twine &Message);

// The declaration of function Name of type Ty in M, added when missing;
// stops on bad input with ClashMessage when M holds a global of that name
// with another type.
llvm::Function *declareFunction(llvm::Module &M, llvm::StringRef Name,
                                llvm::FunctionType *Ty,
                                const llvm::Twine &ClashMessage);

// declareFunction for a runtime entry point, with the passes' common message.
llvm::Function *declareRuntimeFunction(llvm::Module &M, llvm::StringRef Name,
                                       llvm::FunctionType *Ty);

// True when I is a call other than a debug declaration, or an invoke: the
// instructions that the passes treat as call sites. False for null.
bool isaCallOrInvoke(const llvm::Instruction *I);

// Turns LLVM values into source-level variable names (a[i], s.f, *p), using
// the member names that the module's debug information gives its structures.
class VariableNameFinder {
public:
  explicit VariableNameFinder(llvm::Module &M);

  std::string getVarName(const llvm::Value *V) const;

private:
  // Where an element of a member list lies in its structure.
  struct MemberPlace {
    enum Kind { Member, Base, VirtualBase } EntryKind;
    // Bit offset of the member, or of the storage unit of a bit field. The
    // offset of a virtual base says nothing about its place and is not used.
    uint64_t OffsetInBits;
  };

  // Kind and offset of one element of a composite type's element list.
  static MemberPlace placeOf(const llvm::DIDerivedType *Member);

  // Member name of field FieldIndex of StructTy; null when the type or the
  // field is not known.
  const std::string *memberName(const llvm::StructType *StructTy,
                                int64_t FieldIndex) const;

  // Base followed by "." and the name of the field that FieldIndex selects
  // in StructTy; Base alone when that name is not known.
  std::string withMember(std::string Base, const llvm::StructType *StructTy,
                         const llvm::Value *FieldIndex) const;

  // Debug name of a composite type -> names of its derived-type elements.
  std::map<std::string, std::vector<std::string>> members;
  // Debug name of a composite type -> places of the elements in members.
  std::map<std::string, std::vector<MemberPlace>> memberPlaces;
  // The module's layout, giving the bit offset of each IR structure field.
  llvm::DataLayout Layout;
};

} // namespace qvutil

#endif // QUORVEX_UTILS_QVUTIL_H
