//===- VariableNamingTest.cpp - Naming routine of the unit passes ---------===//

#include "VariableNaming.h"

#include "llvm/AsmParser/Parser.h"
#include "llvm/IR/DerivedTypes.h"
#include "llvm/IR/InstIterator.h"
#include "llvm/IR/Instructions.h"
#include "llvm/IR/LLVMContext.h"
#include "llvm/IR/Module.h"
#include "llvm/Support/SourceMgr.h"

#include "gtest/gtest.h"

#include <memory>
#include <vector>

using namespace llvm;

namespace {

// A parse error is recorded as a test failure without ending the test, and null is returned, so
// each caller asserts on the module before using it.
std::unique_ptr<Module> parse(LLVMContext &Ctx, const char *IR) {
  SMDiagnostic Err;
  auto M = parseAssemblyString(IR, Err, Ctx);
  if (!M)
    ADD_FAILURE() << Err.getMessage().str();
  return M;
}

// Lists loads and stores in the order of the IR text, which lets a test pick an access by its
// position; allocas and returns are left out.
std::vector<Instruction *> accesses(Function &F) {
  std::vector<Instruction *> Result;
  for (Instruction &I : instructions(F))
    if (isa<LoadInst>(I) || isa<StoreInst>(I))
      Result.push_back(&I);
  return Result;
}

TEST(PointsToStruct, FollowsEveryPointerLevel) {
  LLVMContext Ctx;
  auto M = parse(Ctx, "%struct.S = type { i32, double }\n"
                      "@s = global %struct.S zeroinitializer\n");
  ASSERT_TRUE(M);
  // The lookup by name works only once the parse has created the type in Ctx.
  StructType *S = StructType::getTypeByName(Ctx, "struct.S");
  Type *I32 = Type::getInt32Ty(Ctx);
  struct {
    Type *Pointee;
    Type *Expected;
  } Cases[] = {
      {I32, nullptr},
      {S, S},
      {S->getPointerTo(), S},
      {S->getPointerTo()->getPointerTo(), S},
      {ArrayType::get(S, 4), nullptr}, // an array of structures is no structure
      {I32->getPointerTo()->getPointerTo(), nullptr},
  };
  // One more pointer level is added to the pointee here: the entry for S passes S*, and the one
  // for a pointer to S passes S**.
  for (auto &C : Cases)
    EXPECT_EQ(qvutil::pointsToStruct(C.Pointee->getPointerTo()), C.Expected)
        << qvutil::typeText(C.Pointee);
}

// The flag is only ever set: a later local access leaves it true, and an
// address that is a constant expression neither names nor marks anything.
TEST(DetermineVariableName, GlobalFlagIsOnlySet) {
  LLVMContext Ctx;
  auto M = parse(Ctx, R"(
@g = global i32 0
@a = global [4 x i32] zeroinitializer
define i32 @f() {
entry:
  %x = alloca i32
  store i32 1, i32* @g
  %v = load i32, i32* %x
  %c = load i32, i32* getelementptr inbounds ([4 x i32], [4 x i32]* @a, i64 0, i64 2)
  ret i32 %v
}
)");
  ASSERT_TRUE(M);
  auto Acc = accesses(*M->getFunction("f"));
  // The store to @g, the load of %x and the load from inside @a, in this order.
  ASSERT_EQ(Acc.size(), 3u);

  bool Flag = false;
  EXPECT_EQ(qvutil::determineVariableName(Acc[0], Flag), "g");
  EXPECT_TRUE(Flag);
  EXPECT_EQ(qvutil::determineVariableName(Acc[1], Flag), "x");
  EXPECT_TRUE(Flag);

  // The flag is still true from the store to @g, so without this reset the check below could not
  // tell whether the third access set it.
  Flag = false;
  EXPECT_EQ(qvutil::determineVariableName(Acc[2], Flag), "");
  EXPECT_FALSE(Flag);
  // The type is that of the address, i32*, not of the loaded i32, and it is available even where
  // the name is empty.
  EXPECT_EQ(qvutil::determineVariableType(Acc[2]), "i32*");
}

} // namespace
