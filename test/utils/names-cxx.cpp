// Structure and class members in C++: the "struct." and "class." prefixes of
// IR type names are dropped before the debug names are looked up.
//
// RUN: %clangxx %cflags -c %s -o %t.bc
// RUN: %opt -load %qvbuild/lib/QvUtilDump.so -qvutil-dump -disable-output %t.bc | FileCheck %s

struct Base { int b; };
struct Derived : Base { int d; };
class K { public: int k1; int k2; void m(); };
struct T { static int s; int a; int c; };
int T::s;
typedef struct { int x; int y; } Pt;
namespace ns { struct N { int n1; int n2; }; }
struct Outer { int o; struct S2 { int i1; int i2; } in; };
struct Bits { int x : 3; int y : 5; int z; };
struct Empty {};
struct OnEmpty : Empty { int q; };
struct Pair { int p1; int p2; };
struct OnPair : Pair { int own; };
struct OnVirtual : virtual Pair { int vown; };

int main() {
  // CHECK-LABEL: define main
  // The base-class entry takes field 0, as it does in the IR structure.
  Derived D;
  D.d = 1;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=D.d{{$}}
  K k;
  k.k2 = 3;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=k.k2{{$}}
  // A static member has no IR field and does not shift the later members.
  T t;
  t.c = 4;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=t.c{{$}}
  T::s = 5;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=_ZN1T1sE{{$}}
  // IR names that differ from the debug names give the base alone.
  Pt pt;
  pt.y = 5;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=pt{{$}}
  ns::N nn;
  nn.n2 = 6;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=nn{{$}}
  Outer out;
  out.in.i2 = 7;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=out.in{{$}}
  // Members are found by their offset where IR fields and debug members do
  // not pair up: x and y share one storage field.
  Bits b;
  b.z = 8;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=b.z{{$}}
  // An empty base takes no field; its entry shares q's offset.
  OnEmpty oe;
  oe.q = 10;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=oe.q{{$}}
  OnPair op;
  op.own = 11;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=op.own{{$}}
  // The first field of a class with a virtual base is its vtable pointer.
  OnVirtual ov;
  ov.vown = 12;
  // CHECK: store {{.*}} 1:[[#@LINE-1]] file=1 name=ov.vown{{$}}
  return 0;
}
