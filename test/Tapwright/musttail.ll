; A musttail call followed by a bitcast of its result: both stay directly
; before the return, the markers go in front of them. In main the end marker
; takes that place.
; RUN: %opt -load %tapwright -Quorvex %s -S -o %t.ll
; RUN: FileCheck %s < %t.ll
; RUN: %opt -verify -disable-output %t.ll

; CHECK-LABEL: define i8* @f(
; CHECK:         call void @__qv_func_exit(i32 16388, i32 0), !dbg [[RET:![0-9]+]]
; CHECK-NEXT:    call void @__qv_call(i32 16388)
; CHECK-NEXT:    %r = musttail call i32* @g()
; CHECK-NEXT:    %c = bitcast i32* %r to i8*
; CHECK-NEXT:    ret i8* %c, !dbg [[RET]]
; CHECK-LABEL: define i32 @main(
; CHECK:         call void @__qv_finalize(i32 16390)
; CHECK-NEXT:    call void @__qv_call(i32 16390)
; CHECK-NEXT:    %r = musttail call i32 @h()
; CHECK-NEXT:    ret i32 %r

declare i32* @g()
declare i32 @h()
define i8* @f() !dbg !5 {
entry:
  %r = musttail call i32* @g(), !dbg !8
  %c = bitcast i32* %r to i8*
  ret i8* %c, !dbg !8
}
define i32 @main() !dbg !9 {
entry:
  %r = musttail call i32 @h(), !dbg !10
  ret i32 %r, !dbg !10
}
!llvm.dbg.cu = !{!0}
!llvm.module.flags = !{!3}
!0 = distinct !DICompileUnit(language: DW_LANG_C99, file: !1, emissionKind: FullDebug)
!1 = !DIFile(filename: "t.c", directory: "/tmp")
!3 = !{i32 2, !"Debug Info Version", i32 3}
!4 = !DISubroutineType(types: !{})
!5 = distinct !DISubprogram(name: "f", scope: !1, file: !1, line: 3, type: !4, unit: !0, spFlags: DISPFlagDefinition)
!8 = !DILocation(line: 4, scope: !5)
!9 = distinct !DISubprogram(name: "main", scope: !1, file: !1, line: 5, type: !4, unit: !0, spFlags: DISPFlagDefinition)
!10 = !DILocation(line: 6, scope: !9)
