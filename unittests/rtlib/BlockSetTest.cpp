#include "BlockSet.h"

#include <gtest/gtest.h>

#include <climits>

using namespace __qv;

namespace {

// Every inserted id is found, in the bit table and outside its range, and
// the ids around them are not.
TEST(BlockSet, FindsExactlyTheInsertedIds) {
  const int32_t Inserted[] = {0,       63,      64,        1000,
                              -1,      INT_MIN, INT_MAX,   (1 << 24) - 1,
                              1 << 24, 5000000};
  const int32_t Absent[] = {1,       62,          65,        999,
                            1001,    -2,          INT_MIN + 1, INT_MAX - 1,
                            1 << 20, (1 << 24) + 1, 4999999};
  BlockSet Set;
  for (int32_t Id : Absent)
    EXPECT_EQ(Set.count(Id), 0u) << Id; // before the table has grown
  for (int32_t Id : Inserted) {
    Set.insert(Id);
    Set.insert(Id); // a block that runs again
  }
  for (int32_t Id : Inserted)
    EXPECT_EQ(Set.count(Id), 1u) << Id;
  for (int32_t Id : Absent)
    EXPECT_EQ(Set.count(Id), 0u) << Id;
}

} // namespace
