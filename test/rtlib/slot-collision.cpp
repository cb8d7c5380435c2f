// Two addresses of one worker that share a signature slot share their
// history; the exact shadow memory keeps them apart.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: %clangxx %sanflags -g -O0 -I %S/Inputs -I %rtinclude -I %qvinclude %s %rtlink -o %t.dir/collide
// RUN: %t.dir/collide
// RUN: FileCheck --match-full-lines --strict-whitespace --check-prefix=SIG %s < %t.dir/collide_dep.txt
// RUN: count 5 < %t.dir/collide_dep.txt
// RUN: echo USE_PERFECT=1 > %t.dir/qv.conf
// RUN: %t.dir/collide
// RUN: FileCheck --match-full-lines --strict-whitespace --check-prefix=EXACT %s < %t.dir/collide_dep.txt
// RUN: count 4 < %t.dir/collide_dep.txt

#include "Signature.h"
#include "Workers.h"
#include "entry_points.h"

#include <cstdio>

static char buffer[16 << 20];

int main() {
  // The slot function of the default signature (24 bits, 270000 slots).
  __qv::Signature Sig(24, 270000, 2);
  int64_t A = ADDR(buffer);
  int64_t End = ADDR(buffer + sizeof(buffer));
  int64_t B = A + 1;
  // Same slot, and the same worker of the default 3.
  while (B < End && (Sig.slotIndex(B) != Sig.slotIndex(A) ||
                     __qv::workerOf(B) != __qv::workerOf(A)))
    ++B;
  if (B >= End) {
    std::fprintf(stderr, "no colliding address in the buffer\n");
    return 1;
  }

  __qv_func_entry(L(1), 1);
  __qv_write(L(3), A, (char *)"a");
  __qv_read(L(4), B, (char *)"b");
  __qv_write(L(5), B, (char *)"b");
  __qv_finalize(L(9));
  return 0;
}
// SIG:START 1:1
// SIG-DAG:1:3 NOM  INIT *|a
// SIG-DAG:1:4 NOM  RAW 1:3|b
// SIG-DAG:1:5 NOM  WAR 1:4|b
// SIG:1:9 END program

// EXACT:START 1:1
// EXACT-DAG:1:3 NOM  INIT *|a
// EXACT-DAG:1:5 NOM  INIT *|b
// EXACT:1:9 END program
