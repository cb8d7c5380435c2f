// The dependence graph, read through its dump as sets (node numbers and edge
// order follow addresses) and through the table dependences it renders with
// the function's file id.
// RUN: rm -rf %t && mkdir -p %t && cd %t
// RUN: %python -c "import os,sys; open('map','w').write('7\t%%s\n' %% os.path.realpath(sys.argv[1]))" %s
// RUN: %clang %cflags -c %s -o in.bc
// RUN: %opt -load %tapwright -load %trimwell -Quorvex -trimwell -qv-omissions-dump-dot -fm-path=map in.bc -S -o out.ll 2>/dev/null
// RUN: %python %S/Inputs/dgset.py _example.DG.dot | FileCheck --check-prefix=EXAMPLE --match-full-lines %s
// RUN: %python %S/Inputs/dgset.py _two_loads.DG.dot | FileCheck --check-prefix=LOADS --match-full-lines %s
// RUN: %python %S/Inputs/dgset.py _unwritten.DG.dot | FileCheck --check-prefix=UNWRITTEN --match-full-lines %s
// RUN: %python %S/Inputs/dgset.py _loop_store.DG.dot | FileCheck --check-prefix=SELF --match-full-lines %s
// RUN: %python %S/Inputs/dgset.py _elements.DG.dot | FileCheck --check-prefix=ELEMS --match-full-lines %s
// RUN: %python %S/Inputs/dgset.py _param.DG.dot | FileCheck --check-prefix=PARAM --match-full-lines %s
// RUN: %python %S/Inputs/dgset.py _endless.DG.dot | FileCheck --check-prefix=ENDLESS --match-full-lines %s
// RUN: %python %S/Inputs/bbtable.py out.ll | FileCheck --check-prefix=TABLE --match-full-lines %s
// An empty graph: the header, two line breaks, "}".
// RUN: %python -c "import sys; sys.exit(open('_none.DG.dot').read() != 'digraph g {\n\n\n}')"

int g;

void none(void) {}

// No WAW edge from the store of line 29 to that of line 27: the load
// lies between them.
void example(void) {
  int x;
  x = 3;
  g = x;
  x = 5;
}
// EXAMPLE:      node alloca(x) 
// EXAMPLE-NEXT: node read(x) 28, 7
// EXAMPLE-NEXT: node write(g) 28, 5
// EXAMPLE-NEXT: node write(x) 27, 5
// EXAMPLE-NEXT: node write(x) 29, 5
// EXAMPLE-NEXT: edge read(x) 28, 7 -> write(x) 27, 5
// EXAMPLE-NEXT: edge write(x) 27, 5 -> alloca(x) 
// EXAMPLE-NEXT: edge write(x) 29, 5 -> read(x) 28, 7
// EXAMPLE-NEXT: end
// TABLE-DAG: single example entry: 7:27 INIT *|x,7:28 RAW 7:27|x,7:29 WAR 7:28|x

// Reads after a read make no edge.
void two_loads(void) {
  int x = 1;
  g = x;
  g = x;
}
// LOADS:      node alloca(x) 
// LOADS-NEXT: node read(x) 45, 7
// LOADS-NEXT: node read(x) 46, 7
// LOADS-NEXT: node write(g) 45, 5
// LOADS-NEXT: node write(g) 46, 5
// LOADS-NEXT: node write(x) 44, 7
// LOADS-NEXT: edge read(x) 45, 7 -> write(x) 44, 7
// LOADS-NEXT: edge read(x) 46, 7 -> write(x) 44, 7
// LOADS-NEXT: edge write(g) 46, 5 -> write(g) 45, 5
// LOADS-NEXT: edge write(x) 44, 7 -> alloca(x) 
// LOADS-NEXT: end

// A load that no store precedes passes the alloca and finds nothing.
int unwritten(void) {
  int x;
  return x;
}
// UNWRITTEN:      node read(x) 63, 10
// UNWRITTEN-NEXT: end

// A store alone in a loop body depends on itself.
void loop_store(int n) {
  int x;
  while (n--)
    x = 1;
}
// SELF:      edge write(x) 72, 7 -> alloca(x) 
// SELF-NEXT: edge write(x) 72, 7 -> write(x) 72, 7
// TABLE-DAG: pair loop_store while.body -> while.body: 7:72 WAW 7:72|x

// Two element addresses computed by two instructions are not linked.
void elements(void) {
  int a[2];
  a[0] = 1;
  g = a[0];
}
// ELEMS:      node read(a[0]) 82, 7
// ELEMS-NEXT: node write(a[0]) 81, 8
// ELEMS-NEXT: node write(g) 82, 5
// ELEMS-NEXT: end

// A parameter's store has no debug location: line of the declaration,
// "init(" and a line feed before that line in the label.
void param(int p) { g = p; }
// PARAM:      node alloca(p) 
// PARAM-NEXT: node init(p) \n91
// PARAM-NEXT: node read(p) 91, 25
// PARAM-NEXT: node write(g) 91, 23
// PARAM-NEXT: edge init(p) \n91 -> alloca(p) 
// PARAM-NEXT: edge read(p) 91, 25 -> init(p) \n91
// PARAM-NEXT: end
// TABLE-DAG: single param entry: 7:91 INIT *|p,7:91 RAW 7:91|p

// Accesses from which EXIT cannot be reached are no nodes.
void endless(void) {
  int x = 0;
  for (;;)
    x = x + 1;
}
// ENDLESS: end
// ENDLESS-NOT: node

int main(void) { return 0; }
