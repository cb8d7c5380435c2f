//===- quorvex/ExePath.h - Path of the running executable -------*- C++ -*-===//
//
// The one reader of /proc/self/exe, header-only so that the runtime (which
// links neither Helpkit nor LLVM), Helpkit and the callback stand-in share
// it. The link is read whole: PATH_MAX - 1 bytes, the longest path Linux
// resolves.
//
//===----------------------------------------------------------------------===//
#ifndef QUORVEX_EXEPATH_H
#define QUORVEX_EXEPATH_H

#include <climits>
#include <string>
#include <unistd.h>

namespace qvutil {

// The running executable's path, exactly the bytes that readlink returns
// (the link's text has no terminating zero byte); false when it cannot be
// read.
inline bool readExePath(std::string &Path) {
  char Buffer[PATH_MAX];
  ssize_t Length = readlink("/proc/self/exe", Buffer, sizeof(Buffer) - 1);
  if (Length < 0)
    return false;
  Path.assign(Buffer, Length);
  return true;
}

// Everything before the last "/" of ExePath, or ExePath whole without one.
inline std::string exeDirOf(const std::string &ExePath) {
  size_t Slash = ExePath.rfind('/');
  if (Slash == std::string::npos)
    return ExePath;
  return ExePath.substr(0, Slash);
}

// Directory of the running executable, empty when its path cannot be read.
inline std::string get_exe_dir() {
  std::string Path;
  if (!readExePath(Path))
    return "";
  return exeDirOf(Path);
}

} // namespace qvutil

#endif // QUORVEX_EXEPATH_H
