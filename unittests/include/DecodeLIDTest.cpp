/*
 * Checks line ids, negative ones and both int32_t limits included, against their text form.
 */
#include "quorvex/LID.h"

#include <gtest/gtest.h>

namespace {

// The file part is LID / 16384 rounded down, the line part the signed remainder: -16385 gives -2
// and -1.
TEST(DecodeLID, SignedTextForm) {
  const struct {
    int32_t LID;
    const char *Text;
  } Cases[] = {
      {0, "*"},
      {16384 + 3, "1:3"},
      {5, "0:5"},
      {16384, "1:0"},
      {-1, "-1:-1"},
      {-16384, "-1:0"},
      {-16385, "-2:-1"},
      // Line 20000 of file 3 runs into the file bits.
      {QV_LID(3, 20000), "4:3616"},
      {INT32_MAX, "131071:16383"},
      {INT32_MIN, "-131072:0"},
  };
  for (const auto &C : Cases)
    EXPECT_EQ(qvutil::decodeLID(C.LID), C.Text) << "LID " << C.LID;
}

} // namespace
