/*
 * Feeds configuration text to applyRuntimeInfo and checks which runtime settings it changes. The
 * settings are globals, so applyText first assigns fixed defaults, then parses the text from a
 * string stream and returns a snapshot. A table pairs texts with expected snapshots, and with()
 * builds those from the same defaults, so a row names only what should differ.
 */
#include "Runtime.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace __qv;

namespace {

// These defaults must equal the values applyText assigns before parsing. A row that expects
// Settings() then says that its text changed nothing.
struct Settings {
  int32_t ChunkSize = 500, Workers = 3, ElemBit = 24, NumElem = 270000,
          NumHash = 2;
  bool Perfect = false, Debug = false;
};

Settings applyText(const std::string &Text) {
  CHUNK_SIZE = 500;
  NUM_WORKERS = 3;
  SIG_ELEM_BIT = 24;
  SIG_NUM_ELEM = 270000;
  SIG_NUM_HASH = 2;
  USE_PERFECT = false;
  QV_DEBUG = false;
  std::istringstream In(Text);
  applyRuntimeInfo(In);
  Settings S;
  S.ChunkSize = CHUNK_SIZE;
  S.Workers = NUM_WORKERS;
  S.ElemBit = SIG_ELEM_BIT;
  S.NumElem = SIG_NUM_ELEM;
  S.NumHash = SIG_NUM_HASH;
  S.Perfect = USE_PERFECT;
  S.Debug = QV_DEBUG;
  // S already holds the parsed flag. Clearing the global keeps a row such as QV_DEBUG=3 from
  // leaving debug mode on after the call.
  QV_DEBUG = false;
  return S;
}

// Change is a plain function pointer, so the lambdas passed here cannot capture anything.
Settings with(void (*Change)(Settings &)) {
  Settings S;
  Change(S);
  return S;
}

// A later valid line replaces an earlier one, while a rejected value leaves it alone: 4 then 6
// gives 6, but 4 then 0 keeps 4. The value 4294967297 is 2^32 + 1, so cutting it to 32 bits would
// wrongly yield 1 worker.
TEST(RuntimeConfig, Lines) {
  const struct {
    const char *Text;
    Settings Expected;
  } Cases[] = {
      {"", Settings()},
      {"NUM_WORKERS = 8\n", with([](Settings &S) { S.Workers = 8; })},
      {"N UM_WORKERS=8", with([](Settings &S) { S.Workers = 8; })},
      // Tabs are blanks too, in the key as in the value.
      {"NUM_WORKERS\t=8\n", with([](Settings &S) { S.Workers = 8; })},
      {"NUM_WORKERS=\t8\n", with([](Settings &S) { S.Workers = 8; })},
      {"\tNUM_\tWORKERS =\t 8 \t\n",
       with([](Settings &S) { S.Workers = 8; })},
      {"NUM_WORKERS=8\v\n", with([](Settings &S) { S.Workers = 8; })},
      {"NUM_WORKERS\v=8\n", Settings()},
      {"CHUNK_SIZE=0\n", Settings()},
      {"CHUNK_SIZE=-5\n", Settings()},
      {"CHUNK_SIZE=12abc\n", with([](Settings &S) { S.ChunkSize = 12; })},
      {"CHUNK_SIZE=12\r\n", with([](Settings &S) { S.ChunkSize = 12; })},
      {"CHUNK_SIZE=abc\n", Settings()},
      {"CHUNK_SIZE=10=20\n", Settings()},
      {"CHUNK_SIZE=10=\n", with([](Settings &S) { S.ChunkSize = 10; })},
      {"CHUNK_SIZE==10\n", Settings()},
      {"chunk_size=5\n", Settings()},
      {"#CHUNK_SIZE=5\n", Settings()},
      {"CHUNK_SIZE 5\n", Settings()},
      {"CHUNK_SIZE=70000", with([](Settings &S) { S.ChunkSize = 70000; })},
      // A value must fit the setting's 32 bits; beyond them it is ignored
      // like a non-positive one, whatever its low bits.
      {"CHUNK_SIZE=2147483647",
       with([](Settings &S) { S.ChunkSize = 2147483647; })},
      {"CHUNK_SIZE=2147483648\n", Settings()},
      {"CHUNK_SIZE=4294967303\n", Settings()},
      {"NUM_WORKERS=4294967297\n", Settings()},
      {"NUM_WORKERS=99999999999\n", Settings()},
      {"NUM_WORKERS=99999999999999999999999\n", Settings()},
      {"NUM_WORKERS=-4294967295\n", Settings()},
      {"NUM_WORKERS=4\nNUM_WORKERS=4294967297\n",
       with([](Settings &S) { S.Workers = 4; })},
      {"QV_DEBUG=4294967296\nUSE_PERFECT=99999999999\n", Settings()},
      {"USE_PERFECT=1\n", with([](Settings &S) { S.Perfect = true; })},
      {"USE_PERFECT=0\n", Settings()},
      {"USE_PERFECT=yes\n", Settings()},
      {"QV_DEBUG=3\n", with([](Settings &S) { S.Debug = true; })},
      {"NUM_WORKERS=4\nNUM_WORKERS=6\n",
       with([](Settings &S) { S.Workers = 6; })},
      {"NUM_WORKERS=4\nNUM_WORKERS=0\n",
       with([](Settings &S) { S.Workers = 4; })},
      {"SIG_ELEM_BIT=32\nSIG_NUM_ELEM=1000\nSIG_NUM_HASH=5\n",
       with([](Settings &S) {
         // None of the three values equals its default, so a skipped line would show.
         S.ElemBit = 32;
         S.NumElem = 1000;
         S.NumHash = 5;
       })},
      {"unknown=4\n\n=\nNUM_WORKERS=2",
       with([](Settings &S) { S.Workers = 2; })},
  };
  for (const auto &C : Cases) {
    SCOPED_TRACE(C.Text);
    Settings Got = applyText(C.Text);
    // All seven fields are compared, which also catches a line that alters a setting it does not
    // name.
    EXPECT_EQ(Got.ChunkSize, C.Expected.ChunkSize);
    EXPECT_EQ(Got.Workers, C.Expected.Workers);
    EXPECT_EQ(Got.ElemBit, C.Expected.ElemBit);
    EXPECT_EQ(Got.NumElem, C.Expected.NumElem);
    EXPECT_EQ(Got.NumHash, C.Expected.NumHash);
    EXPECT_EQ(Got.Perfect, C.Expected.Perfect);
    EXPECT_EQ(Got.Debug, C.Expected.Debug);
  }
}

} // namespace
