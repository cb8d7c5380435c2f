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

const char *const IR = R"(
define i32 @f() {
entry:
  %x = alloca i32
  store i32 1, i32* %x
  %v = load i32, i32* %x
  ret i32 %v
}
)";

std::string readFile(const std::string &Path) {
  std::ifstream In(Path);
  std::stringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

class DumpTest : public ::testing::Test {
protected:
  void SetUp() override {
    SMDiagnostic Err;
    M = parseAssemblyString(IR, Err, Ctx);
    ASSERT_TRUE(M) << Err.getMessage().str();
    F = M->getFunction("f");
    Finder = std::make_unique<qvutil::VariableNameFinder>(*M);
    ASSERT_FALSE(sys::fs::createUniqueDirectory("omission-dump", Dir));
  }

  void TearDown() override { sys::fs::remove_directories(Dir); }

  std::string path(const char *Name) const {
    return (Dir + "/" + Name).str();
  }

  Instruction *nth(unsigned Index) {
    auto It = F->getEntryBlock().begin();
    std::advance(It, Index);
    return &*It;
  }

  LLVMContext Ctx;
  std::unique_ptr<Module> M;
  Function *F = nullptr;
  std::unique_ptr<qvutil::VariableNameFinder> Finder;
  SmallString<128> Dir;
};

TEST_F(DumpTest, HighlightedNodesAreFilled) {
  Instruction *Alloca = nth(0), *Store = nth(1), *Load = nth(2);
  Flowmesh CFG(Finder.get(), *F);
  Linkweave DG(Finder.get(), &CFG, 1);
  for (Instruction *I : {Alloca, Store, Load}) {
    CFG.highlightNode(I);
    DG.highlightNode(I);
  }
  CFG.dumpToDot(path("cfg.dot"));
  DG.dumpToDot(path("dg.dot"));

  // The control-flow dump fills loads and stores; allocas keep their colour.
  std::string CFGText = readFile(path("cfg.dot"));
  EXPECT_NE(CFGText.find("\\ninit(x) 0\",fillcolor=cyan,style=filled];"),
            std::string::npos)
      << CFGText;
  EXPECT_NE(CFGText.find("\\nread(x) 0\",fillcolor=cyan,style=filled];"),
            std::string::npos)
      << CFGText;
  EXPECT_NE(CFGText.find("\\nalloca(x)\",shape=rectangle,fillcolor=wheat,"
                         "style=filled];"),
            std::string::npos)
      << CFGText;

  // The dependence dump fills every node, allocas too.
  std::string DGText = readFile(path("dg.dot"));
  EXPECT_NE(DGText.find("\\nalloca(x) \",fillcolor=cyan,style=filled];"),
            std::string::npos)
      << DGText;
  EXPECT_NE(DGText.find("\\nread(x) \",fillcolor=cyan,style=filled];"),
            std::string::npos)
      << DGText;
  EXPECT_NE(DGText.find("\\ninit(x) \n0\",fillcolor=cyan,style=filled];"),
            std::string::npos)
      << DGText;
}

TEST_F(DumpTest, UnopenableFileIsSkipped) {
  Flowmesh CFG(Finder.get(), *F);
  Linkweave DG(Finder.get(), &CFG, 1);
  CFG.dumpToDot(path("missing/cfg.dot"));
  DG.dumpToDot(path("missing/dg.dot"));
  EXPECT_FALSE(sys::fs::exists(path("missing")));
}

} // namespace
