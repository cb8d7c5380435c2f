// Names and type texts that the unit passes give the loads, stores and calls
// of clang's output; "plain=" is the form without the is-global flag.
// RUN: %clang %cflags -c %s -o %t.bc
// RUN: %opt -load %qvbuild/lib/QvNamingDump.so -qv-naming-dump -disable-output %t.bc | FileCheck %s

struct S { int f; double d; };
int g;
int ga[10];
int h(int);
int k(void);
void show(const char *);

// Parameter copies keep their ".addr" ending.
// CHECK-LABEL: define locals
// CHECK-NEXT: store line=0 name=x.addr global=0 type=i32* plain=x.addr
// CHECK-NEXT: store line=0 name=p.addr global=0 type=i32** plain=p.addr
// CHECK-NEXT: store line=0 name=ps.addr global=0 type=%struct.S** plain=ps.addr
// CHECK-NEXT: store line=0 name=i.addr
// CHECK-NEXT: store line=0 name=j.addr
int locals(int x, int *p, struct S *ps, int i, int j) {
  int y;
  int a[10];
  int A[10][10];
  struct S s;
  double dd;
  y = x;
// CHECK-NEXT: load line=[[@LINE-1]] name=x.addr global=0 type=i32* plain=x.addr
// CHECK-NEXT: store line=[[@LINE-2]] name=y global=0 type=i32* plain=y
  g = y;
// CHECK-NEXT: load line=[[@LINE-1]] name=y global=0
// CHECK-NEXT: store line=[[@LINE-2]] name=g global=1 type=i32* plain=g
  a[i] = 1;
// CHECK-NEXT: load line=[[@LINE-1]] name=i.addr
// CHECK-NEXT: store line=[[@LINE-2]] name=a global=0 type=ARRAY,i32* plain=a
  A[i][j] = a[i];
// CHECK-NEXT: load line=[[@LINE-1]] name=i.addr
// CHECK-NEXT: load line=[[@LINE-2]] name=a global=0 type=ARRAY,i32* plain=a
// CHECK-NEXT: load line=[[@LINE-3]] name=i.addr
// CHECK-NEXT: load line=[[@LINE-4]] name=j.addr
// CHECK-NEXT: store line=[[@LINE-5]] name=A global=0 type=ARRAY,i32* plain=A
  s.f = 2;
// CHECK-NEXT: store line=[[@LINE-1]] name=s global=0 type=STRUCT,i32* plain=s
  *p = 3;
// CHECK-NEXT: load line=[[@LINE-1]] name=p.addr global=0 type=i32** plain=p.addr
// CHECK-NEXT: store line=[[@LINE-2]] name=p.addr global=0 type=i32* plain=p.addr
  ps->f = 4;
// CHECK-NEXT: load line=[[@LINE-1]] name=ps.addr
// CHECK-NEXT: store line=[[@LINE-2]] name=ps.addr global=0 type=STRUCT,i32* plain=ps.addr
  dd = 1.5;
// CHECK-NEXT: store line=[[@LINE-1]] name=dd global=0 type=double* plain=dd
  y = ga[i];
// CHECK-NEXT: load line=[[@LINE-1]] name=i.addr
// CHECK-NEXT: load line=[[@LINE-2]] name=ga global=1 type=ARRAY,i32* plain=ga
// CHECK-NEXT: store line=[[@LINE-3]] name=y global=0
  y = ga[2];
// A constant index makes the address a constant expression: no name, no flag.
// CHECK-NEXT: load line=[[@LINE-2]] name= global=0 type=i32* plain={{$}}
// CHECK-NEXT: store line=[[@LINE-3]] name=y global=0
  h(y);
// CHECK-NEXT: load line=[[@LINE-1]] name=y global=0
// CHECK-NEXT: call line=[[@LINE-2]] name=y global=0 plain=y
  k();
// CHECK-NEXT: call line=[[@LINE-1]] name=k global=0 plain=k
  show("lit");
// CHECK-NEXT: call line=[[@LINE-1]] name= global=0 plain={{$}}
  return dd;
}
