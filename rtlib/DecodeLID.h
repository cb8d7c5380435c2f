//===- DecodeLID.h - Text form of a line identifier ------------*- C++ -*-===//
//
// Header-only so that both the runtime and the unit-generation pass can use
// it without linking anything.
//
//===----------------------------------------------------------------------===//
#ifndef QV_RTLIB_DECODELID_H
#define QV_RTLIB_DECODELID_H

#include <cstdint>
#include <string>

namespace qvutil {

// "file:line" with signed arithmetic, "*" for 0. The file part is the value
// shifted right by 14 with sign extension; the line part keeps the sign of
// the value (truncating remainder), so -1 reads "-1:-1".
inline std::string decodeLID(int32_t lid) {
  if (lid == 0)
    return "*";
  return std::to_string(lid >> 14) + ":" + std::to_string(lid % 16384);
}

} // namespace qvutil

#endif // QV_RTLIB_DECODELID_H
