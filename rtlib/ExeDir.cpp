//===- ExeDir.cpp - Directory of the running executable -------------------===//
//
// The runtime's own build of qvutil::get_exe_dir, so that Probelib needs
// neither Helpkit nor LLVM.
//
//===----------------------------------------------------------------------===//

#include "Runtime.h"

#include <unistd.h>

std::string qvutil::get_exe_dir() {
  char Path[1024];
  ssize_t Len = readlink("/proc/self/exe", Path, sizeof(Path) - 1);
  if (Len < 0)
    return "";
  std::string Text(Path, Len);
  size_t Slash = Text.rfind('/');
  return Slash == std::string::npos ? Text : Text.substr(0, Slash);
}
