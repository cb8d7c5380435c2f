//===- PerfectShadow.cpp - Exact shadow memory ----------------------------===//

#include "PerfectShadow.h"

using namespace __qv;

PerfectShadow::PerfectShadow()
    : readMap(new std::map<int64_t, LID>()),
      writeMap(new std::map<int64_t, LID>()) {}

PerfectShadow::~PerfectShadow() {
  delete readMap;
  delete writeMap;
}
