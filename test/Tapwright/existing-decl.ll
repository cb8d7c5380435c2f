; A module that already declares an entry point with the right type keeps
; that one declaration; the others are added behind it. A global of an entry
; point's name with another type stops the run.
; RUN: rm -rf %t && split-file %s %t
; RUN: %opt -load %tapwright -Quorvex %t/same.ll -S -o - | FileCheck %s
; RUN: not %opt -load %tapwright -Quorvex %t/call.ll -S -o %t/call.out 2>&1 \
; RUN:   | FileCheck --check-prefix=CALL %s
; RUN: not %opt -load %tapwright -Quorvex %t/read.ll -S -o %t/read.out 2>&1 \
; RUN:   | FileCheck --check-prefix=READ %s

; CHECK:     declare void @__qv_read(i32, i64, i8*)
; CHECK-NOT: @__qv_read
; CHECK:     declare void @__qv_init(i32, i32, i32)
; CHECK-NOT: @__qv_read
; CHECK:     declare void @__qv_loop_exit(i32, i32)

; CALL: LLVM ERROR: the module already holds a __qv_call that is not a function of the runtime's type
; READ: LLVM ERROR: the module already holds a __qv_read that is not a function of the runtime's type

;--- same.ll
declare void @__qv_read(i32, i64, i8*)
;--- call.ll
declare i32 @__qv_call(i32)
;--- read.ll
@__qv_read = global i32 0
