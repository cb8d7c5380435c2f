/*===- quorvex/LID.h - Layout of a line identifier --------------*- C -*-===//
//
// A LID packs a source-file id and a line into one 32-bit int: the line in
// the low QV_LID_LINE_BITS bits, the file id above, added without masking
// (a line above QV_LID_LINE_MASK runs into the file-id bits, a large file id
// into the sign bit). 0 means no source position. The passes encode with
// packLID; the runtime writes the text form decodeLID gives, and the
// unit-generation pass its own unsigned one from the same constants. Usable
// from C (the macros) and C++ (the functions); needs no LLVM.
//
//===----------------------------------------------------------------------===*/
#ifndef QUORVEX_LID_H
#define QUORVEX_LID_H

#define QV_LID_LINE_BITS 14
#define QV_LID_LINE_MASK 0x3fff

/* LID of line LINE of file FILE, for constant positions in C. */
#define QV_LID(FILE, LINE) (((FILE) << QV_LID_LINE_BITS) + (LINE))

#ifdef __cplusplus
#include <cstdint>
#include <string>

namespace qvutil {

constexpr unsigned LIDLineBits = QV_LID_LINE_BITS;
constexpr uint32_t LIDLineMask = QV_LID_LINE_MASK;

// (FileID << 14) + Line in 32-bit wrap-around arithmetic, without masking.
inline int packLID(int FileID, unsigned Line) {
  return static_cast<int>((static_cast<uint32_t>(FileID) << LIDLineBits) +
                          Line);
}

// The runtime's text form, "file:line" with signed arithmetic, "*" for 0:
// the file part is the LID shifted right with sign extension, the line part
// keeps the sign of the LID (truncating remainder), so -1 reads "-1:-1".
inline std::string decodeLID(int32_t lid) {
  if (lid == 0)
    return "*";
  return std::to_string(lid >> LIDLineBits) + ":" +
         std::to_string(lid % (1 << LIDLineBits));
}

} // namespace qvutil
#endif /* __cplusplus */

#endif /* QUORVEX_LID_H */
