; IR shapes that clang -O0 does not produce from C: main with two returns,
; two invokes that share their normal destination, and a listed load without
; a source position (LID 0), which gets no callback; a call through a named
; pointer, matched by that pointer's name.
;
; RUN: printf 'f 1:4 0:0|RAW|0:0|g\n' > %t.pairs
; RUN: printf 'fp 1:13\n' >> %t.pairs
; RUN: %opt -load %unitwatch -CUInstantiation -input=%t.pairs %s -S -o - | FileCheck %s

declare void @f()
@g = global i32 0
declare i32 @__gxx_personality_v0(...)

; Only the listed invoke on line 4 reports its return: the edge to the shared
; block is split so that the path from line 5 does not pass the callback.
; CHECK-LABEL: define void @two(
; CHECK-NEXT: entry:
; CHECK-NEXT: load i32, i32* @g
; CHECK:      left:
; CHECK-NEXT: call void @__CUInstantiationCallBefore(i32 0)
; CHECK-NEXT: invoke void @f()
; CHECK-NEXT: to label %[[AFTER:.*]] unwind label %lpad
; CHECK:      [[AFTER]]:
; CHECK-NEXT: call void @__CUInstantiationCallAfter(i32 0, i32 1)
; CHECK-NEXT: br label %join
; CHECK:      right:
; CHECK-NEXT: invoke void @f()
; CHECK-NEXT: to label %join unwind label %lpad
; CHECK:      join:
; CHECK-NEXT: phi i32 [ 1, %[[AFTER]] ], [ 2, %right ]
; CHECK-NOT:  __CUInstantiation
; CHECK:      ret void
define void @two(i1 %c) personality i8* bitcast (i32 (...)* @__gxx_personality_v0 to i8*) !dbg !6 {
entry:
  %v = load i32, i32* @g
  br i1 %c, label %left, label %right, !dbg !9
left:
  invoke void @f() to label %join unwind label %lpad, !dbg !10
right:
  invoke void @f() to label %join unwind label %lpad, !dbg !11
join:
  %p = phi i32 [ 1, %left ], [ 2, %right ]
  ret void, !dbg !12
lpad:
  %lp = landingpad { i8*, i32 } cleanup, !dbg !12
  resume { i8*, i32 } %lp, !dbg !12
}

; Each return of main gets its own finalisation call.
; CHECK-LABEL: define i32 @main(
; CHECK-NEXT: entry:
; CHECK-NEXT: call void @__CUInstantiationInitialize(
; CHECK:      one:
; CHECK-NEXT: call void @__CUInstantiationFinalize()
; CHECK-NEXT: ret i32 1
; CHECK:      zero:
; CHECK-NEXT: call void @__CUInstantiationFinalize()
; CHECK-NEXT: ret i32 0
define i32 @main(i32 %argc) !dbg !13 {
entry:
  %c = icmp sgt i32 %argc, 1, !dbg !14
  br i1 %c, label %one, label %zero, !dbg !14
one:
  ret i32 1, !dbg !15
zero:
  ret i32 0, !dbg !16
}

; CHECK-LABEL: define void @indirect(
; CHECK-NEXT: entry:
; CHECK-NEXT: %fp = load
; CHECK-NEXT: call void @__CUInstantiationCallBefore(i32 1)
; CHECK-NEXT: call void %fp()
; CHECK-NEXT: call void @__CUInstantiationCallAfter(i32 1, i32 1)
; CHECK-NEXT: ret void
define void @indirect(void ()** %slot) !dbg !17 {
entry:
  %fp = load void ()*, void ()** %slot, !dbg !18
  call void %fp(), !dbg !18
  ret void, !dbg !18
}

!llvm.dbg.cu = !{!0}
!llvm.module.flags = !{!3, !4}

!0 = distinct !DICompileUnit(language: DW_LANG_C_plus_plus, file: !1, producer: "hand", isOptimized: false, runtimeVersion: 0, emissionKind: FullDebug)
!1 = !DIFile(filename: "shapes.cpp", directory: "/tmp")
!3 = !{i32 7, !"Dwarf Version", i32 5}
!4 = !{i32 2, !"Debug Info Version", i32 3}
!5 = !DISubroutineType(types: !{})
!6 = distinct !DISubprogram(name: "two", scope: !1, file: !1, line: 2, type: !5, unit: !0)
!9 = !DILocation(line: 3, scope: !6)
!10 = !DILocation(line: 4, scope: !6)
!11 = !DILocation(line: 5, scope: !6)
!12 = !DILocation(line: 6, scope: !6)
!13 = distinct !DISubprogram(name: "main", scope: !1, file: !1, line: 8, type: !5, unit: !0)
!14 = !DILocation(line: 9, scope: !13)
!15 = !DILocation(line: 10, scope: !13)
!16 = !DILocation(line: 11, scope: !13)
!17 = distinct !DISubprogram(name: "indirect", scope: !1, file: !1, line: 12, type: !5, unit: !0)
!18 = !DILocation(line: 13, scope: !17)
