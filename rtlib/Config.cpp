//===- Config.cpp - Settings from qv.conf ---------------------------------===//
//
// "KEY=value" lines beside the executable. Blanks (spaces and tabs) are
// dropped anywhere in key and value; only values from 1 to 2147483647 are
// applied, so the two flags can only be switched on. Anything else is
// skipped silently.
//
//===----------------------------------------------------------------------===//

#include "Runtime.h"

#include "quorvex/ExePath.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace __qv {

static void applySetting(const std::string &Key, int32_t Value) {
  if (Key == "QV_DEBUG")
    QV_DEBUG = true;
  else if (Key == "SIG_ELEM_BIT")
    SIG_ELEM_BIT = Value;
  else if (Key == "SIG_NUM_ELEM")
    SIG_NUM_ELEM = Value;
  else if (Key == "SIG_NUM_HASH")
    SIG_NUM_HASH = Value;
  else if (Key == "NUM_WORKERS")
    NUM_WORKERS = Value;
  else if (Key == "CHUNK_SIZE")
    CHUNK_SIZE = Value;
  else if (Key == "USE_PERFECT")
    USE_PERFECT = true;
}

static bool isBlank(char C) { return C == ' ' || C == '\t'; }

void applyRuntimeInfo(std::istream &in) {
  std::string Line;
  while (std::getline(in, Line)) {
    // Items as a string stream yields them up to each "=": a trailing "="
    // adds none, two adjacent ones make an empty item.
    std::vector<std::string> Items;
    std::istringstream Fields(Line);
    std::string Item;
    while (std::getline(Fields, Item, '='))
      Items.push_back(Item);
    if (Items.size() != 2)
      continue;
    for (std::string &Text : Items)
      Text.erase(std::remove_if(Text.begin(), Text.end(), isBlank),
                 Text.end());
    // The settings are 32-bit: a value beyond that range is not a value
    // above 0 of the setting, whatever its low bits say.
    long Value = std::strtol(Items[1].c_str(), nullptr, 10);
    if (Value > 0 && Value <= INT32_MAX)
      applySetting(Items[0], static_cast<int32_t>(Value));
  }
}

// Reads Path into Text when it is a regular file. A FIFO or a device is not
// read: opening a FIFO for reading waits for a writer, a device such as
// /dev/zero never ends, and opening some devices acts on them. Such a path
// is not even opened; the file opened (without blocking) is checked again on
// its descriptor, in case the path was replaced in between.
static bool readRegularFile(const std::string &Path, std::string &Text) {
  struct stat St;
  if (stat(Path.c_str(), &St) != 0 || !S_ISREG(St.st_mode))
    return false;
  int Fd = open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (Fd < 0)
    return false;
  bool Regular = fstat(Fd, &St) == 0 && S_ISREG(St.st_mode);
  char Buf[4096];
  while (Regular) {
    ssize_t N = read(Fd, Buf, sizeof(Buf));
    if (N > 0)
      Text.append(Buf, N);
    else if (N == 0 || errno != EINTR)
      break; // as a stream would, a read error ends the text read so far
  }
  close(Fd);
  return Regular;
}

void readRuntimeInfo() {
  std::string Text;
  if (readRegularFile(qvutil::get_exe_dir() + "/qv.conf", Text)) {
    std::istringstream File(Text);
    applyRuntimeInfo(File);
  }
  if (!QV_DEBUG)
    return;
  debugLine("sig_elem_bit = " + std::to_string(SIG_ELEM_BIT));
  debugLine("sig_num_elem = " + std::to_string(SIG_NUM_ELEM));
  debugLine("sig_num_hash = " + std::to_string(SIG_NUM_HASH));
  debugLine("num_workers  = " + std::to_string(NUM_WORKERS));
  debugLine("chunk_size   = " + std::to_string(CHUNK_SIZE));
  sleep(2);
}

} // namespace __qv
