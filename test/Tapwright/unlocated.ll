; Instructions without a source position, and the three fatal errors.
; RUN: rm -rf %t && split-file %s %t
; RUN: %opt -load %tapwright -Quorvex %t/ok.ll -S -o - | FileCheck %s
; RUN: not %opt -load %tapwright -Quorvex %t/ret.ll -S -o %t/ret.out 2>&1 \
; RUN:   | FileCheck --check-prefix=RET %s
; RUN: not %opt -load %tapwright -Quorvex %t/exit.ll -S -o %t/exit.out 2>&1 \
; RUN:   | FileCheck --check-prefix=EXIT %s
; RUN: not %opt -load %tapwright -Quorvex %t/entry.ll -S -o %t/entry.out 2>&1 \
; RUN:   | FileCheck --check-prefix=ENTRY %s
; No output is left behind by a failed run.
; RUN: not ls %t/ret.out %t/exit.out %t/entry.out

; RET: LLVM ERROR: Returning on LID = 0!
; RET-NOT: PLEASE submit
; EXIT: LLVM ERROR: Returning on an invalid LID.
; ENTRY: LLVM ERROR: Function entry is not instrumented because LID are all invalid for the entry block.

; The entry block starts with an unlocated call: the marker still goes first
; and takes the line of the load (4). The unlocated load and call get
; nothing; pthread_exit gets its exit marker even with LID 0.
; An alloca followed by a debug declaration: the pair goes behind the
; declaration, the declaration itself gets nothing.
; CHECK-LABEL: define void @h()
; CHECK-NEXT:  entry:
; CHECK-NEXT:    call void @__qv_func_entry(i32 16391, i32 0)
; CHECK-NEXT:    %a = alloca i32
; CHECK-NEXT:    call void @llvm.dbg.declare(metadata i32* %a,
; CHECK-NEXT:    [[A:%[0-9]+]] = ptrtoint i32* %a to i64
; CHECK-NEXT:    call void @__qv_alloca(i32 16391, i64 [[A]],
; CHECK-NEXT:    call void @__qv_func_exit(i32 16392, i32 0)
; CHECK-NEXT:    ret void

; CHECK-LABEL: define i32 @f()
; CHECK-NEXT:  entry:
; CHECK-NEXT:    call void @__qv_func_entry(i32 16388, i32 0)
; CHECK-NEXT:    call void @g()
; CHECK-NEXT:    %{{[0-9]+}} = load i32, i32* @v, align 4{{$}}
; CHECK-NEXT:    ptrtoint
; CHECK-NEXT:    call void @__qv_read(i32 16388,
; CHECK-NEXT:    %{{[0-9]+}} = load i32, i32* @v, align 4, !dbg
; CHECK-NEXT:    call void @__qv_func_exit(i32 0, i32 0)
; CHECK-NEXT:    call void @pthread_exit(i8* null)
; CHECK-NEXT:    call void @__qv_func_exit(i32 16388, i32 0), !dbg
; CHECK-NEXT:    ret i32

;--- ok.ll
@v = global i32 0
declare void @g()
declare void @pthread_exit(i8*)
declare void @llvm.dbg.declare(metadata, metadata, metadata)
define void @h() !dbg !10 {
entry:
  %a = alloca i32, align 4
  call void @llvm.dbg.declare(metadata i32* %a, metadata !11, metadata !DIExpression()), !dbg !12
  ret void, !dbg !12
}
define i32 @f() !dbg !5 {
entry:
  call void @g()
  %0 = load i32, i32* @v, align 4
  %1 = load i32, i32* @v, align 4, !dbg !8
  call void @pthread_exit(i8* null)
  ret i32 %1, !dbg !8
}
!llvm.dbg.cu = !{!0}
!llvm.module.flags = !{!3}
!0 = distinct !DICompileUnit(language: DW_LANG_C99, file: !1, emissionKind: FullDebug)
!1 = !DIFile(filename: "f.c", directory: "/tmp")
!3 = !{i32 2, !"Debug Info Version", i32 3}
!4 = !DISubroutineType(types: !{})
!5 = distinct !DISubprogram(name: "f", scope: !1, file: !1, line: 3, type: !4, unit: !0, spFlags: DISPFlagDefinition)
!8 = !DILocation(line: 4, scope: !5)
!10 = distinct !DISubprogram(name: "h", scope: !1, file: !1, line: 7, type: !4, unit: !0, spFlags: DISPFlagDefinition)
!11 = !DILocalVariable(name: "a", scope: !10, file: !1, line: 8, type: !13)
!12 = !DILocation(line: 8, scope: !10)
!13 = !DIBasicType(name: "int", size: 32, encoding: DW_ATE_signed)

;--- ret.ll
@v = global i32 0
define i32 @f() !dbg !5 {
entry:
  %0 = load i32, i32* @v, align 4, !dbg !8
  ret i32 %0
}
!llvm.dbg.cu = !{!0}
!llvm.module.flags = !{!3}
!0 = distinct !DICompileUnit(language: DW_LANG_C99, file: !1, emissionKind: FullDebug)
!1 = !DIFile(filename: "f.c", directory: "/tmp")
!3 = !{i32 2, !"Debug Info Version", i32 3}
!4 = !DISubroutineType(types: !{})
!5 = distinct !DISubprogram(name: "f", scope: !1, file: !1, line: 3, type: !4, unit: !0, spFlags: DISPFlagDefinition)
!8 = !DILocation(line: 4, scope: !5)

;--- exit.ll
@v = global i32 0
declare void @exit(i32)
define i32 @f() !dbg !5 {
entry:
  %0 = load i32, i32* @v, align 4, !dbg !8
  call void @exit(i32 1)
  ret i32 %0, !dbg !8
}
!llvm.dbg.cu = !{!0}
!llvm.module.flags = !{!3}
!0 = distinct !DICompileUnit(language: DW_LANG_C99, file: !1, emissionKind: FullDebug)
!1 = !DIFile(filename: "f.c", directory: "/tmp")
!3 = !{i32 2, !"Debug Info Version", i32 3}
!4 = !DISubroutineType(types: !{})
!5 = distinct !DISubprogram(name: "f", scope: !1, file: !1, line: 3, type: !4, unit: !0, spFlags: DISPFlagDefinition)
!8 = !DILocation(line: 4, scope: !5)

;--- entry.ll
@v = global i32 0
define i32 @f() !dbg !5 {
entry:
  br label %next
next:
  %0 = load i32, i32* @v, align 4, !dbg !8
  ret i32 %0, !dbg !8
}
!llvm.dbg.cu = !{!0}
!llvm.module.flags = !{!3}
!0 = distinct !DICompileUnit(language: DW_LANG_C99, file: !1, emissionKind: FullDebug)
!1 = !DIFile(filename: "f.c", directory: "/tmp")
!3 = !{i32 2, !"Debug Info Version", i32 3}
!4 = !DISubroutineType(types: !{})
!5 = distinct !DISubprogram(name: "f", scope: !1, file: !1, line: 3, type: !4, unit: !0, spFlags: DISPFlagDefinition)
!8 = !DILocation(line: 4, scope: !5)
