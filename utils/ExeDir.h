//===- ExeDir.h - Directory part of an executable's path -------*- C++ -*-===//
//
// Internal to Helpkit and its tests: get_exe_dir reads /proc/self/exe and
// hands the text to exeDirOf, which the tests call with chosen paths.
//
//===----------------------------------------------------------------------===//
#ifndef QUORVEX_UTILS_EXEDIR_H
#define QUORVEX_UTILS_EXEDIR_H

#include <string>

namespace qvutil {

// Everything before the last "/" of ExePath, or ExePath whole without one.
std::string exeDirOf(const std::string &ExePath);

} // namespace qvutil

#endif // QUORVEX_UTILS_EXEDIR_H
