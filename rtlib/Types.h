//===- Types.h - Records shared by the runtime's threads -------*- C++ -*-===//
//
// The line identifier, the dependence record and the access record of the
// profiling runtime. Kept apart from Runtime.h so that every runtime header
// can name them without pulling in the global state.
//
//===----------------------------------------------------------------------===//
#ifndef QV_RTLIB_TYPES_H
#define QV_RTLIB_TYPES_H

#include <cstdint>
#include <set>
#include <unordered_map>

namespace __qv {

// Source file id and line, laid out as quorvex/LID.h describes; 0 means no
// source position.
typedef int32_t LID;

enum depType { RAW = 0, WAR = 1, WAW = 2, INIT = 3 };

// "RAW", "WAR", "WAW" or "INIT".
inline const char *depTypeName(depType type) {
  static const char *const Names[] = {"RAW", "WAR", "WAW", "INIT"};
  return Names[type];
}

struct Dep {
  depType type;
  LID depOn; // line of the earlier access; 0 for INIT
  char *var; // name string of the sink access; compared by address
};

struct compDep {
  bool operator()(const Dep &A, const Dep &B) const {
    if (A.type != B.type)
      return A.type < B.type;
    if (A.depOn != B.depOn)
      return A.depOn < B.depOn;
    return reinterpret_cast<uintptr_t>(A.var) <
           reinterpret_cast<uintptr_t>(B.var);
  }
};

typedef std::set<Dep, compDep> depSet;
// Sink line to its dependences.
typedef std::unordered_map<LID, depSet *> depMap;

// One buffered access.
struct AccessInfo {
  bool isRead;
  bool noDependence; // allocation: update the shadow memory, report nothing
  LID lid;
  char *var;
  int64_t addr;
};

} // namespace __qv

#endif // QV_RTLIB_TYPES_H
