#include "Runtime.h"

#include <gtest/gtest.h>

#include <climits>

using namespace __qv;

namespace {

// The bookkeeping tables of a running runtime, without its workers and its
// dependence file.
class BookkeepingTest : public ::testing::Test {
protected:
  void SetUp() override {
    loopStack = new std::stack<LoopTableEntry>();
    loops = new std::unordered_map<LID, LoopRecord *>();
    beginFuncs = new std::unordered_map<LID, std::set<LID> *>();
    endFuncs = new std::set<LID>();
    FuncStackLevel = 0;
    lastCallOrInvoke = lastProcessedLine = 0;
    qvInited = true;
  }
  void TearDown() override {
    qvInited = false;
    for (auto &Entry : *loops)
      delete Entry.second;
    for (auto &Entry : *beginFuncs)
      delete Entry.second;
    delete loopStack;
    delete loops;
    delete beginFuncs;
    delete endFuncs;
    loopStack = nullptr;
    loops = nullptr;
    beginFuncs = nullptr;
    endFuncs = nullptr;
  }
};

// 32-bit counters stop at their largest value rather than wrap into a
// negative count, a negative average or a zero divisor.
TEST_F(BookkeepingTest, CountersStopAtLargestValue) {
  const LID Header = QV_LID(1, 12), Exit = QV_LID(1, 15);
  __qv_loop_entry(Header, 0);
  loopStack->top().count = INT32_MAX - 1;
  __qv_loop_entry(Header, 0);
  __qv_loop_entry(Header, 0);
  EXPECT_EQ(loopStack->top().count, INT32_MAX);
  __qv_loop_exit(Exit, 0);

  for (int I = 0; I < 6; ++I)
    __qv_loop_entry(Header, 0);
  __qv_loop_exit(Exit, 0);

  const LoopRecord &Record = *loops->at(Header);
  EXPECT_EQ(Record.total, INT32_MAX);
  EXPECT_EQ(Record.nEntered, 2);
  EXPECT_EQ(Record.end, Exit);

  loops->at(Header)->nEntered = INT32_MAX;
  __qv_loop_entry(Header, 0);
  __qv_loop_exit(Exit, 0);
  EXPECT_EQ(Record.nEntered, INT32_MAX);
  EXPECT_TRUE(loopStack->empty());
}

using BookkeepingDeathTest = BookkeepingTest;

// Closing an instance whose header has no record is a broken invariant,
// by a loop exit or by a function exit.
TEST_F(BookkeepingDeathTest, InstanceWithoutRecordStops) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char *Message = "Bookkeeping.cpp.*loop != loops->end\\(\\).*A loop "
                        "ends without its entry being recorded.";
  loopStack->emplace(0, 4, 0, QV_LID(1, 12));
  EXPECT_DEATH(__qv_loop_exit(QV_LID(1, 15), 4), Message);
  EXPECT_DEATH(__qv_func_exit(QV_LID(1, 16), 0), Message);
}

// Output before start-up or after release names the missing tables.
TEST(RuntimeTablesDeathTest, OutputWithoutTables) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ASSERT_EQ(loops, nullptr);
  EXPECT_DEATH(outputLoops(),
               "Bookkeeping.cpp.*\\(loops != nullptr\\).*Loop map is not "
               "available!");
  EXPECT_DEATH(outputFuncs(),
               "Bookkeeping.cpp.*beginFuncs != nullptr && endFuncs != "
               "nullptr.*Function maps are not available!");
}

} // namespace
