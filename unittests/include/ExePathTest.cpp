//===- ExePathTest.cpp - Directory of the running executable --------------===//

#include "quorvex/ExePath.h"

#include "gtest/gtest.h"

#include <cstdlib>

namespace {

TEST(ExeDir, DirectoryPartOfThePath) {
  const std::pair<const char *, const char *> Cases[] = {
      {"/usr/bin/prog", "/usr/bin"},
      {"/prog", ""},
      {"prog", "prog"},
      {"/a/b/", "/a/b"},
  };
  for (const auto &C : Cases)
    EXPECT_EQ(qvutil::exeDirOf(C.first), C.second) << C.first;
}

TEST(ExeDir, RunningExecutable) {
  // This test binary lies in the build's bin directory.
  char *Expected = realpath(QV_TEST_BIN_DIR, nullptr);
  ASSERT_NE(Expected, nullptr);
  EXPECT_EQ(qvutil::get_exe_dir(), Expected);
  free(Expected);
}

} // namespace
