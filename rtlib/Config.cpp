//===- Config.cpp - Settings from qv.conf ---------------------------------===//
//
// "KEY=value" lines beside the executable. Blanks are dropped anywhere in
// key and value; only positive values are applied, so the two flags can only
// be switched on. Anything else is skipped silently.
//
//===----------------------------------------------------------------------===//

#include "Runtime.h"

#include "quorvex/ExePath.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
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
      Text.erase(std::remove(Text.begin(), Text.end(), ' '), Text.end());
    // strtol's reading, cut to the low 32 bits.
    int32_t Value = static_cast<int32_t>(
        static_cast<uint32_t>(std::strtol(Items[1].c_str(), nullptr, 10)));
    if (Value > 0)
      applySetting(Items[0], Value);
  }
}

void readRuntimeInfo() {
  std::ifstream File(qvutil::get_exe_dir() + "/qv.conf");
  if (File.is_open())
    applyRuntimeInfo(File);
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
