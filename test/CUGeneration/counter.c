// The unit counter continues from QV_CUIDCounter.txt across opt runs in one
// folder, and its final value is written without a newline; a module whose
// every function is on the skip list leaves all three files as they were.
// RUN: rm -rf %t.dir && mkdir -p %t.dir && cd %t.dir
// RUN: %clang %cflags -DFIRST -c %s -o first.bc
// RUN: %clang %cflags -DSECOND -c %s -o second.bc
// RUN: %clang %cflags -DSKIPPED -c %s -o skipped.bc

// Nothing analysed, nothing written, not even an empty counter file.
// RUN: %opt -load %unitforge -CUGeneration -disable-output skipped.bc
// RUN: not ls Data.xml
// RUN: not ls OriginalVariables.txt
// RUN: not ls QV_CUIDCounter.txt

// RUN: printf 41 > QV_CUIDCounter.txt
// RUN: %opt -load %unitforge -CUGeneration -disable-output first.bc
// RUN: %python -c "import sys; sys.exit(open('QV_CUIDCounter.txt').read() != '45')"
// RUN: %opt -load %unitforge -CUGeneration -disable-output second.bc
// RUN: %python -c "import sys; sys.exit(open('QV_CUIDCounter.txt').read() != '47')"
// RUN: FileCheck %s < Data.xml
// RUN: FileCheck --check-prefix=VARS --match-full-lines %s < OriginalVariables.txt

// RUN: cp Data.xml Data.before && cp OriginalVariables.txt Vars.before && cp QV_CUIDCounter.txt Counter.before
// RUN: %opt -load %unitforge -CUGeneration -disable-output skipped.bc
// RUN: cmp Data.xml Data.before
// RUN: cmp OriginalVariables.txt Vars.before
// RUN: cmp QV_CUIDCounter.txt Counter.before

// A counter file without a number starts at 0.
// RUN: echo none > QV_CUIDCounter.txt
// RUN: %opt -load %unitforge -CUGeneration -disable-output second.bc
// RUN: FileCheck --check-prefix=RESTART %s < Data.xml

#ifdef FIRST
int plain;
const char *text(void) { return "lit"; }
int counted(void) {
  static int calls;
  return ++calls + plain;
}
#endif

#ifdef SECOND
// Contains "cx", but not "__cx": analysed.
int cxhelper(int v) { return v; }
#endif

#ifdef SKIPPED
int __qv_probe(void) { return 1; }
int my__cxa_thing(void) { return 2; }
int call__clang_x(void) { return 3; }
int run_pthread_job(void) { return 4; }
#endif

// CHECK: <Node id="1:41" type="1" name="text"
// CHECK: <Node id="1:42" type="0"
// CHECK: <Node id="1:43" type="1" name="counted"
// CHECK: <Node id="1:44" type="0"
// CHECK: <Node id="1:45" type="1" name="cxhelper"
// CHECK: <Node id="1:46" type="0"
// CHECK-NOT: <Node id=

// Of the globals only plain enters the list at start-up, not the literal
// ".str" nor the static "counted.calls", which enters it only when counted
// accesses it; the whole list is appended after every function, and the
// second run starts a new list.
// VARS:      plain
// VARS-NEXT: counted.calls
// VARS-NEXT: plain
// VARS-NEXT: v.addr
// VARS-EMPTY:

// RESTART: name="cxhelper"
// RESTART: <Node id="1:0" type="1" name="cxhelper"
