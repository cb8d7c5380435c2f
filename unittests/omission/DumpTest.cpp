//===- DumpTest.cpp - Highlighting and unwritable files in the dumps ------===//
//
// What no pass of the system exercises: highlighted nodes in both DOT dumps
// and a dump file that cannot be opened.
//
//===----------------------------------------------------------------------===//

#include "Flowmesh.h"
#include "Linkweave.h"

#include "qvutil.h"

#include "llvm/AsmParser/Parser.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/FileSystem.h"
#include "llvm/Support/SourceMgr.h"

#include "gtest/gtest.h"

#include <fstream>
#include <sstream>
#include <string>

using namespace llvm;

namespace {

// The entry block holds four instructions: alloca, store, load and ret, at positions 0 to 3 for
// nth().
const char *const IR = R"(
define i32 @f() {
entry:
  %x = alloca i32
  store i32 1, i32* %x
  %v = load i32, i32* %x
  ret i32 %v
}
)";

// A file that cannot be opened yields an empty string, so a dump that was not written shows up as
// a failed search in the test.
std::string readFile(const std::string &Path) {
  std::ifstream In(Path);
  std::stringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

// Gives each test its own parsed module, name finder and temporary directory.
class DumpTest : public ::testing::Test {
protected:
  void SetUp() override {
    SMDiagnostic Err;
    M = parseAssemblyString(IR, Err, Ctx);
    ASSERT_TRUE(M) << Err.getMessage().str();
    F = M->getFunction("f");
    Finder = std::make_unique<qvutil::VariableNameFinder>(*M);
    // The call returns an error code that is true on failure, and fills Dir on success.
    ASSERT_FALSE(sys::fs::createUniqueDirectory("omission-dump", Dir));
  }

  void TearDown() override { sys::fs::remove_directories(Dir); }

  std::string path(const char *Name) const { return (Dir + "/" + Name).str(); }

  // Index must be below the number of instructions in the entry block, as nothing checks it here.
  Instruction *nth(unsigned Index) {
    auto It = F->getEntryBlock().begin();
    std::advance(It, Index);
    return &*It;
  }

  // Members are destroyed in reverse order, so the finder goes before the module it was built
  // from, and the module before its context.
  LLVMContext Ctx;
  std::unique_ptr<Module> M;
  Function *F = nullptr;
  std::unique_ptr<qvutil::VariableNameFinder> Finder;
  SmallString<128> Dir;
};

TEST_F(DumpTest, HighlightedNodesAreFilled) {
  Instruction *Alloca = nth(0), *Store = nth(1), *Load = nth(2);
  Flowmesh CFG(Finder.get(), *F);
  // DG is given a pointer to CFG, so CFG is declared first and outlives it.
  Linkweave DG(Finder.get(), &CFG, 1);
  // Nodes are marked before either dump is written, because the fill colour is looked for in the
  // files.
  for (Instruction *I : {Alloca, Store, Load}) {
    CFG.highlightNode(I);
    DG.highlightNode(I);
  }
  CFG.dumpToDot(path("cfg.dot"));
  DG.dumpToDot(path("dg.dot"));

  // The control-flow dump fills loads and stores, allocas keep their colour;
  // the dependence dump fills every node.
  struct {
    const char *File;
    // The doubled backslash stands for a literal backslash and n in the DOT label, whereas the
    // single one in the last entry is a real line break in the file.
    const char *Statement;
  } Expected[] = {
      {"cfg.dot", "\\ninit(x) 0\",fillcolor=cyan,style=filled];"},
      {"cfg.dot", "\\nread(x) 0\",fillcolor=cyan,style=filled];"},
      {"cfg.dot",
       "\\nalloca(x)\",shape=rectangle,fillcolor=wheat,style=filled];"},
      {"dg.dot", "\\nalloca(x) \",fillcolor=cyan,style=filled];"},
      {"dg.dot", "\\nread(x) \",fillcolor=cyan,style=filled];"},
      {"dg.dot", "\\ninit(x) \n0\",fillcolor=cyan,style=filled];"},
  };
  for (const auto &E : Expected) {
    std::string Text = readFile(path(E.File));
    EXPECT_NE(Text.find(E.Statement), std::string::npos)
        << E.File << " lacks " << E.Statement << " in:\n"
        << Text;
  }
}

// The parent directory "missing" does not exist, so neither file can be opened. Both calls have to
// return normally, and neither may create the directory.
TEST_F(DumpTest, UnopenableFileIsSkipped) {
  Flowmesh CFG(Finder.get(), *F);
  Linkweave DG(Finder.get(), &CFG, 1);
  CFG.dumpToDot(path("missing/cfg.dot"));
  DG.dumpToDot(path("missing/dg.dot"));
  EXPECT_FALSE(sys::fs::exists(path("missing")));
}

} // namespace
