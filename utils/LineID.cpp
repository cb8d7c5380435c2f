//===- LineID.cpp - Line identifiers and source-file ids ------------------===//
//
// A LID packs a source-file id and a line into one int, as quorvex/LID.h
// lays it out. File ids come from the file-id mapping named by -fm-path; the
// mapping is re-read at every lookup and never cached.
//
//===----------------------------------------------------------------------===//

#include "qvutil.h"

#include "llvm/IR/DebugInfoMetadata.h"
#include "llvm/IR/Function.h"
#include "llvm/IR/Instructions.h"
#include "llvm/Support/FileSystem.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace llvm;

namespace qvutil {

cl::opt<std::string> FileMappingPath("fm-path", cl::init(""),
                                     cl::desc("Specify file mapping location"),
                                     cl::Hidden);

std::vector<std::string> *split(std::string Str, char Delim) {
  auto *Items = new std::vector<std::string>();
  std::istringstream Stream(Str);
  std::string Item;
  while (std::getline(Stream, Item, Delim))
    Items->push_back(Item);
  return Items;
}

bool fexists(const std::string &Path) {
  std::ifstream File(Path);
  return !File.fail();
}

// The mapping is read only when it is a regular file (or a link to one): a
// FIFO would block the open and a device would be read without end, so
// anything else counts as a mapping that cannot be opened.
static bool isReadableMapping(const std::string &Path) {
  return sys::fs::is_regular_file(Path) && fexists(Path);
}

int getFileID(std::string MappingPath, std::string SourcePath) {
  if (!isReadableMapping(MappingPath))
    return 0;
  std::ifstream Mapping(MappingPath);
  if (!Mapping)
    return 0;

  int FileID = 0;
  std::string Line;
  while (std::getline(Mapping, Line)) {
    std::vector<std::string> *Fields = split(Line, '\t');
    bool Match = Fields->size() == 2 && (*Fields)[1] == SourcePath;
    if (Match)
      FileID = std::atoi((*Fields)[0].c_str());
    delete Fields;
    if (Match)
      break;
  }
  return FileID;
}

void determineFileID(Function &F, int &FileID) {
  FileID = 0;
  if (!isReadableMapping(FileMappingPath)) {
    FileID = 1;
    return;
  }

  DISubprogram *SP = F.getSubprogram();
  if (!SP)
    return;
  DIFile *File = SP->getFile();
  if (!File)
    return;

  // The file name goes behind the directory even when it is absolute; such a
  // path normally does not resolve and the function gets no id (it does when
  // clang writes an empty directory, as for a file named absolutely from "/").
  std::string Path =
      File->getDirectory().str() + "/" + File->getFilename().str();
  char *Resolved = realpath(Path.c_str(), nullptr);
  if (!Resolved)
    return;
  FileID = getFileID(FileMappingPath, Resolved);
  free(Resolved);
}

int getLID(Instruction *I, int &FileID) {
  const DebugLoc &Loc = I->getDebugLoc();
  unsigned Line;
  if (Loc) {
    Line = Loc.getLine();
  } else if (isa<AllocaInst>(I) || isa<StoreInst>(I)) {
    // Allocas and parameter stores of the prologue carry no location: they
    // belong to the line on which the function is declared.
    DISubprogram *SP = I->getFunction()->getSubprogram();
    if (!SP)
      return 0;
    Line = SP->getLine();
  } else {
    return 0;
  }

  if (FileID != 0)
    return packLID(FileID, Line);
  if (!Loc)
    return 0;

  // The function's file has no id: look up the instruction's own path as the
  // front end wrote it, unresolved. The id found serves the rest of the
  // function through the caller's variable.
  const DILocation *DL = Loc.get();
  StringRef FileName = DL->getFilename();
  if (FileName.startswith("./"))
    FileName = FileName.drop_front(2);
  std::string Path = DL->getDirectory().str() + "/" + FileName.str();
  FileID = getFileID(FileMappingPath, Path);
  if (FileID == 0)
    return -1;
  return packLID(FileID, Line);
}

} // namespace qvutil
