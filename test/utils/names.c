// Source-level names of the loads and stores that clang produces from C.
//
// RUN: %clang %cflags -c %s -o %t.bc
// RUN: %opt -load %qvbuild/lib/QvUtilDump.so -qvutil-dump -disable-output %t.bc | FileCheck %s
#include <stdio.h>

struct timeval_s { long tv_sec; long tv_usec; };
struct S { int e; int f; };
typedef struct { int a; int b; } Anon;
struct S g;
static struct S sg;
int GA[4][4];
struct Bits { int x : 3; int y : 5; int z; int w; };
struct Gap { int p : 3; int q : 5; int c; int : 4; int x : 4; int z; };
struct Two { int a : 3; int b : 5; int c; int d : 3; int e : 5; };
struct Packed { char c; int f : 4; int g : 12; int h; int k; };
struct Empty {};
struct OnEmpty { struct Empty e; int q; };
struct Tail { int n; int none[0]; int t; };

// Parameter copies are named after the parameter; a two-dimensional array
// parameter is a pointer to rows.
int element(int x, int A[][8], int i, int j) {
  // CHECK-LABEL: define element
  // CHECK: store {{.*}} file=1 name=x{{$}}
  // CHECK: store {{.*}} file=1 name=A{{$}}
  return x + A[i][j];
  // CHECK: load {{.*}} 1:[[#@LINE-1]] file=1 name=x{{$}}
  // CHECK: load {{.*}} 1:[[#@LINE-2]] file=1 name=A[i][j]{{$}}
}

int main(int argc, char **argv) {
  // CHECK-LABEL: define main
  int i = 1, j = 2;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=i{{$}}
  int A[10];
  int B[8][8];
  A[i + 1] = A[i - 1];
  // CHECK: load {{.*}} 1:[[#@LINE-1]] file=1 name=A[i-1]{{$}}
  // CHECK: store {{.*}} 1:[[#@LINE-2]] file=1 name=A[i+1]{{$}}
  B[i][j] = 3;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=B[i][j]{{$}}
  char *name = argv[0];
  // CHECK: load {{.*}} 1:[[#@LINE-1]] file=1 name=argv[0]{{$}}
  int v = 0;
  int *p = &v;
  int **pp = &p;
  *p = 4;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=*p{{$}}
  **pp = 5;
  // CHECK: load {{.*}} 1:[[#@LINE-1]] file=1 name=*pp{{$}}
  // CHECK: store {{.*}} 1:[[#@LINE-2]] file=1 name=**pp{{$}}
  struct timeval_s Tp;
  Tp.tv_sec = 6;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=Tp.tv_sec{{$}}
  struct timeval_s *tp = &Tp;
  tp->tv_usec = 7;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=tp.tv_usec{{$}}
  // A global structure member is a constant expression on the global.
  g.f = 8;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=g.f{{$}}
  // The identifier of a global of internal linkage carries the file name.
  sg.e = 8;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name={{.*}}names.c:sg.e{{$}}
  // A global array element with constant indices cannot be named.
  GA[1][2] = 9;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=!{{$}}
  GA[i][2] = 9;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=GA[i][2]{{$}}
  // The anonymous structure's IR name (anon) is not its debug name.
  Anon an;
  an.b = 10;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=an{{$}}
  struct S arr[4];
  struct S *q = arr;
  q[2].f = 11;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=q[2].f{{$}}
  unsigned u = 12, w = 3;
  // An unsigned division and a remainder join their operands without sign.
  unsigned d = u / w + u % w;
  // CHECK: udiv {{.*}} 1:[[#@LINE-1]] file=1 name=uw{{$}}
  // CHECK: urem {{.*}} 1:[[#@LINE-2]] file=1 name=uw{{$}}
  // CHECK: add {{.*}} 1:[[#@LINE-3]] file=1 name=uw+uw{{$}}
  // CHECK: store {{.*}} 1:[[#@LINE-4]] file=1 name=d{{$}}
  A[i * 2 / j] = 1;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=A[i*2/j]{{$}}
  A[u / w] = 1;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=A[idxprom{{[0-9]*}}]{{$}}
  // Bit fields share storage fields, so members are found by their offset.
  struct Bits bits;
  bits.z = 1;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=bits.z{{$}}
  bits.w = 2;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=bits.w{{$}}
  // x's storage field starts at the unnamed bit field before it.
  struct Gap gap;
  gap.x = 3;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=gap.x{{$}}
  gap.z = 3;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=gap.z{{$}}
  // d and e share the storage field at IR index 3, which is d's position
  // but not e's: the first bit field of the unit names it.
  struct Two two;
  two.e = 1;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=two.d{{$}}
  // f and g share one storage field, named after f; a padding field
  // follows it.
  struct Packed pk;
  pk.h = 4;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=pk.h{{$}}
  pk.k = 5;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=pk.k{{$}}
  pk.g = 6;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=pk.f{{$}}
  // Zero-sized members share the offset of the next member; each keeps its
  // own field.
  struct OnEmpty oe;
  oe.q = 7;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=oe.q{{$}}
  struct Tail tl;
  tl.t = 8;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=tl.t{{$}}
  fprintf(stderr, "%d\n", element(i, B, i, j));
  // CHECK: load {{.*}} 1:[[#@LINE-1]] file=1 name=stderr{{$}}
  return 0;
}
