; A module that already declares an entry point with the right type keeps
; that one declaration; the others are added behind it.
; RUN: %opt -load %tapwright -Quorvex %s -S -o - | FileCheck %s

declare void @__qv_read(i32, i64, i8*)

; CHECK:     declare void @__qv_read(i32, i64, i8*)
; CHECK-NOT: @__qv_read
; CHECK:     declare void @__qv_init(i32, i32, i32)
; CHECK-NOT: @__qv_read
; CHECK:     declare void @__qv_loop_exit(i32, i32)
