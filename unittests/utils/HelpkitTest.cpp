//===- HelpkitTest.cpp - split, fexists, mapping lookup ------------------===//

#include "qvutil.h"

#include "gtest/gtest.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

struct SplitCase {
  const char *Text;
  std::vector<std::string> Items;
};

// A separator ends an item, and a last item is added only if text follows the final separator. So
// "a" plus one TAB gives one item, and a second TAB adds an empty one.
TEST(Split, ItemsAsAStringStreamReadsThem) {
  const SplitCase Cases[] = {
      {"a\tb", {"a", "b"}},
      {"a\t\tb", {"a", "", "b"}},
      {"\tb", {"", "b"}},
      {"a\t", {"a"}},
      {"a\t\t", {"a", ""}},
      {"", {}},
      {"a b", {"a b"}},
  };
  for (const SplitCase &C : Cases) {
    // The caller owns the vector that split returns, so the unique_ptr frees it after each row.
    std::unique_ptr<std::vector<std::string>> Items(qvutil::split(C.Text, '\t'));
    EXPECT_EQ(*Items, C.Items) << "text: \"" << C.Text << "\"";
  }
}

// Gives each test its own directory. TearDown unlinks the written files first, because rmdir
// removes only an empty directory.
class TempDir : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp overwrites the X characters in place, so this must be a writable array rather than a
    // pointer to a literal.
    char Template[] = "/tmp/helpkit-test.XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    Dir = Template;
  }
  void TearDown() override {
    for (const std::string &Path : Written)
      unlink(Path.c_str());
    rmdir(Dir.c_str());
  }
  std::string write(const std::string &Name, const std::string &Text) {
    std::string Path = Dir + "/" + Name;
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the path is returned. Binary mode keeps the line ends in the mapping rows unchanged.
    std::ofstream(Path, std::ios::binary) << Text;
    Written.push_back(Path);
    return Path;
  }

  std::string Dir;
  std::vector<std::string> Written;
};

using Fexists = TempDir;

TEST_F(Fexists, ReadableFilesOnly) {
  EXPECT_TRUE(qvutil::fexists(write("present", "")));
  EXPECT_FALSE(qvutil::fexists(Dir + "/absent"));
  EXPECT_FALSE(qvutil::fexists(""));
}

struct MappingCase {
  const char *What;
  const char *Mapping;
  const char *Source;
  int FileID;
};

using GetFileID = TempDir;

// A line matches when it splits into exactly two fields and the second equals the source path byte
// for byte. The first match ends the scan, even if its id reads as 0.
TEST_F(GetFileID, MappingLines) {
  const MappingCase Cases[] = {
      {"listed", "7\t/src/a.c\n", "/src/a.c", 7},
      {"among others", "1\t/src/b.c\n7\t/src/a.c\n2\t/src/c.c\n", "/src/a.c", 7},
      {"last line without newline", "1\t/src/b.c\n7\t/src/a.c", "/src/a.c", 7},
      {"not listed", "7\t/src/a.c\n", "/src/b.c", 0},
      {"duplicate path: first line wins", "3\t/src/a.c\n9\t/src/a.c\n",
       "/src/a.c", 3},
      {"empty mapping", "", "/src/a.c", 0},
      {"CR line end is part of the path", "7\t/src/a.c\r\n", "/src/a.c", 0},
      {"CR line end matched byte for byte", "7\t/src/a.c\r\n", "/src/a.c\r", 7},
      {"trailing TAB adds no field", "7\t/src/a.c\t\n", "/src/a.c", 7},
      {"three fields", "7\t/src/a.c\tx\n", "/src/a.c", 0},
      {"empty middle field", "7\t\t/src/a.c\n", "/src/a.c", 0},
      {"blank instead of TAB", "7 /src/a.c\n", "/src/a.c", 0},
      {"no trimming of the path", "7\t /src/a.c\n", "/src/a.c", 0},
      {"id read like atoi", " 12x\t/src/a.c\n", "/src/a.c", 12},
      {"id without digits", "x\t/src/a.c\n", "/src/a.c", 0},
      {"id 0 stops the scan", "0\t/src/a.c\n5\t/src/a.c\n", "/src/a.c", 0},
  };
  for (const MappingCase &C : Cases) {
    // Every row reuses one file name, and opening it again truncates the previous mapping.
    std::string Mapping = write("mapping", C.Mapping);
    EXPECT_EQ(qvutil::getFileID(Mapping, C.Source), C.FileID) << C.What;
  }
}

// An unreadable mapping gives 0, the same result as an unlisted path, so a caller cannot tell the
// two apart.
TEST_F(GetFileID, MappingThatCannotBeOpened) {
  EXPECT_EQ(qvutil::getFileID(Dir + "/absent", "/src/a.c"), 0);
  EXPECT_EQ(qvutil::getFileID("", "/src/a.c"), 0);
}

} // namespace
