; A module without any dependence on a local value: the account still has
; its headings and listing, and the __qv_finalize call of main still reads
; an (empty) table.
; RUN: %opt -load %trimwell -trimwell %s -S -o %t.ll 2> %t.err
; RUN: FileCheck %s < %t.ll
; RUN: FileCheck --check-prefix=ACCOUNT --match-full-lines %s < %t.err

@g = global i32 0

; CHECK: @.qv_bb_deps = private unnamed_addr constant [1 x i8] zeroinitializer
; CHECK-LABEL: define i32 @main(
; CHECK:      store i32 1, i32* @g
; CHECK-NEXT: call void @__qv_add_bb_deps(i8* getelementptr inbounds ([1 x i8], [1 x i8]* @.qv_bb_deps, i32 0, i32 0))
; CHECK-NEXT: call void @__qv_finalize(i32 16385)
; CHECK-NEXT: ret i32 0
; CHECK-NOT: call void @__qv_report_bb
define i32 @main() {
entry:
  call void @__qv_func_entry(i32 16385, i32 1)
  store i32 1, i32* @g
  call void @__qv_finalize(i32 16385)
  ret i32 0
}

declare void @__qv_func_entry(i32, i32)
declare void @__qv_finalize(i32)

; ACCOUNT:      ---------- Omission Analysis on main ----------
; ACCOUNT-NEXT: --- Local Values ---
; ACCOUNT-NEXT: --- Conditional BB Dependences:
; ACCOUNT-NEXT: --- Conditional BB-Pair Dependences:
; ACCOUNT-NEXT: --- Program Instructions:
; ACCOUNT-NEXT: Write  | 0,* | g
; ACCOUNT-NEXT: Done with function main:
