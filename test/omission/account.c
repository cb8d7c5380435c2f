// Block ids count across the module in function order, single-block
// entries of a function before its block-pair entries; the account on the
// error stream lists the local values, the entries and every memory
// instruction as the function stands after the pass.
// RUN: %clang %cflags -c %s -o %t.bc
// RUN: %opt -load %tapwright -load %trimwell -Quorvex -trimwell %t.bc -S -o %t.ll 2> %t.err
// RUN: FileCheck --check-prefix=IDS %s < %t.ll
// RUN: %python %S/Inputs/bbtable.py %t.ll | FileCheck --check-prefix=TABLE --match-full-lines %s
// RUN: FileCheck --check-prefix=ACCOUNT --match-full-lines --strict-whitespace %s < %t.err

int g;
// The table's first entry has no leading "/".
// IDS: @.qv_bb_deps = private unnamed_addr constant [{{[0-9]+}} x i8] c"0=

// Three single-block entries: ids 0 to 2, in block-address order.
void three(void) {
  int a = 1;
  if (g)
    g = a;
  else
    g = a + 1;
}
// IDS-LABEL: define {{.*}} @three(
// IDS-DAG:   call void @__qv_report_bb(i32 0)
// IDS-DAG:   call void @__qv_report_bb(i32 1)
// IDS-DAG:   call void @__qv_report_bb(i32 2)

// One of each kind: the single-block entry takes the lower id.
void later(void) {
  int y;
  if (g)
    y = 1;
  g = y;
}
// IDS-LABEL: define {{.*}} @later(
// IDS:       call void @__qv_report_bb(i32 3)
// IDS:       call void @__qv_report_bb_pair(i32 %{{[0-9]+}}, i32 4)

int main(void) {
  three();
  later();
  return 0;
}
// IDS-LABEL: define {{.*}} @main(
// IDS:       call void @__qv_report_bb(i32 5)

// TABLE:      pair later if.then -> if.end: 1:33 RAW 1:32|y
// TABLE-NEXT: single later if.then: 1:32 INIT *|y
// TABLE-NEXT: single main entry: 1:39 INIT *|retval
// TABLE-NEXT: single three entry: 1:17 INIT *|a
// TABLE-NEXT: single three if.else: 1:21 RAW 1:17|a
// TABLE-NEXT: single three if.then: 1:19 RAW 1:17|a
// TABLE-NEXT: table: 1 copies, ok

// Checked with strict whitespace: each pattern starts right after its colon.
// ACCOUNT-LABEL:---------- Omission Analysis on later ----------
// ACCOUNT-NEXT:--- Local Values ---
// ACCOUNT-NEXT:y
// ACCOUNT-NEXT:--- Conditional BB Dependences:
// ACCOUNT-NEXT:if.then:
// ACCOUNT-NEXT:	1:32 INIT *|y
// ACCOUNT-NEXT:--- Conditional BB-Pair Dependences:
// ACCOUNT-NEXT:if.then-if.end:
// ACCOUNT-NEXT:	1:33 RAW 1:32|y
// ACCOUNT-NEXT:--- Program Instructions:
// ACCOUNT-NEXT:	Alloca  | 29,* | __qv_bb
// ACCOUNT-NEXT:	Write  | 29,* | __qv_bb
// ACCOUNT-NEXT:	Alloca  | 29,* | y | OMITTED
// ACCOUNT-NEXT:	Read  | 31,7 | g
// ACCOUNT-NEXT:	Write  | 32,7 | y | OMITTED
// ACCOUNT-NEXT:	Write  | 29,* | __qv_bb
// ACCOUNT-NEXT:	Read  | 33,7 | y | OMITTED
// ACCOUNT-NEXT:	Write  | 33,5 | g
// ACCOUNT-NEXT:	Read  | 29,* | __qv_bb
// ACCOUNT-NEXT:Done with function later:
// ACCOUNT-EMPTY:
// ACCOUNT-NEXT:---------- Omission Analysis on main ----------
