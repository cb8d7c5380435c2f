; Loop selection on hand-written shapes: warnings, dense numbering, shared
; and PHI-headed exit blocks, the successor rule.
; RUN: %opt -load %tapwright -Quorvex %s -S -o %t.ll 2>%t.err
; RUN: FileCheck %s < %t.ll
; RUN: FileCheck --check-prefix=WARN %s < %t.err
; RUN: %opt -verify -disable-output %t.ll
; With -qv-loop-par=false no loop is analysed: no warning, no loop call.
; RUN: %opt -load %tapwright -Quorvex -qv-loop-par=false %s -S -o %t.off.ll 2>&1 | count 0
; RUN: FileCheck --check-prefix=OFF %s < %t.off.ll
; OFF-NOT: call void @__qv_loop_

; The header has no located instruction: a warning, no calls, and no id is
; used up (the next loop gets 0).
; WARN:      WARNING: basic block 0x{{[0-9a-f]+}} doesn't contain valid LID.
; CHECK-LABEL: define void @noloc(
; CHECK-NOT:   __qv_loop
; CHECK:       ret void
define void @noloc(i32 %n) !dbg !10 {
entry:
  br label %for.cond, !dbg !11
for.cond:
  %i = phi i32 [ 0, %entry ], [ %inc, %for.cond ]
  %inc = add i32 %i, 1
  %c = icmp slt i32 %inc, %n
  br i1 %c, label %for.cond, label %for.end
for.end:
  ret void, !dbg !11
}

; Nested loops sharing the exit block for.end, which starts with a PHI: the
; exit calls follow the PHI, the inner loop's (handled last) first.
; CHECK-LABEL: define void @nested(
; CHECK:       for.cond:
; CHECK-NEXT:    %i = phi
; CHECK-NEXT:    call void @__qv_loop_entry(i32 16385, i32 0)
; CHECK:       for.cond1:
; CHECK-NEXT:    %j = phi
; CHECK-NEXT:    call void @__qv_loop_entry(i32 16386, i32 1)
; CHECK:       for.end:
; CHECK-NEXT:    %r = phi
; CHECK-NEXT:    call void @__qv_loop_exit(i32 16387, i32 1)
; CHECK-NEXT:    call void @__qv_loop_exit(i32 16387, i32 0)
; CHECK-NEXT:    call void @__qv_func_exit(
define void @nested(i32 %n) !dbg !20 {
entry:
  br label %for.cond, !dbg !21
for.cond:
  %i = phi i32 [ 0, %entry ], [ %inc, %for.inc ]
  %c = icmp slt i32 %i, %n, !dbg !21
  br i1 %c, label %for.body, label %for.end, !dbg !21
for.body:
  br label %for.cond1, !dbg !21
for.cond1:
  %j = phi i32 [ 0, %for.body ], [ %jinc, %for.inc3 ]
  %c1 = icmp slt i32 %j, %n, !dbg !22
  br i1 %c1, label %for.body2, label %for.inc, !dbg !22
for.body2:
  %brk = icmp eq i32 %j, 7, !dbg !22
  br i1 %brk, label %for.end, label %for.inc3, !dbg !22
for.inc3:
  %jinc = add i32 %j, 1, !dbg !22
  br label %for.cond1, !dbg !22
for.inc:
  %inc = add i32 %i, 1, !dbg !21
  br label %for.cond, !dbg !21
for.end:
  %r = phi i32 [ 0, %for.cond ], [ 1, %for.body2 ]
  ret void, !dbg !23
}

; No exit at all.
; WARN-NEXT: WARNING: loop at 0x{{[0-9a-f]+}} is ignored: exit BB not found.
; CHECK-LABEL: define void @endless(
; CHECK-NOT:   __qv_loop
; CHECK:       br label %while.body
define void @endless() !dbg !30 {
entry:
  br label %while.body, !dbg !31
while.body:
  call void @step(), !dbg !31
  br label %while.body, !dbg !31
}

; Unnamed blocks never pass the name test.
; WARN-NEXT: WARNING: loop at 0x{{[0-9a-f]+}} is ignored: exit blocks are not well formed.
; CHECK-LABEL: define void @unnamed(
; CHECK-NOT:   __qv_loop
; CHECK:       ret void
define void @unnamed(i32 %n) !dbg !40 {
  br label %1, !dbg !41
1:
  %2 = phi i32 [ 0, %0 ], [ %3, %1 ]
  %3 = add i32 %2, 1, !dbg !41
  %4 = icmp slt i32 %3, %n, !dbg !41
  br i1 %4, label %1, label %5, !dbg !41
5:
  ret void, !dbg !41
}

; Two accepted exits, the first without a located instruction: one block
; warning, the loop is instrumented, only the second exit gets the call.
; WARN-NEXT: WARNING: basic block 0x{{[0-9a-f]+}} doesn't contain valid LID.
; WARN-NOT:  WARNING
; CHECK-LABEL: define void @twoexits(
; CHECK:       while.cond:
; CHECK-NEXT:    %i = phi
; CHECK-NEXT:    call void @__qv_loop_entry(i32 16433, i32 2)
; CHECK:       while.end:
; CHECK-NEXT:    br label %after
; CHECK:       while.end.early:
; CHECK-NEXT:    call void @__qv_loop_exit(i32 16434, i32 2)
define void @twoexits(i32 %n) !dbg !50 {
entry:
  br label %while.cond, !dbg !51
while.cond:
  %i = phi i32 [ 0, %entry ], [ %inc, %while.body ]
  %c = icmp slt i32 %i, %n, !dbg !51
  br i1 %c, label %while.body, label %while.end, !dbg !51
while.body:
  %inc = add i32 %i, 1, !dbg !51
  %e = icmp eq i32 %inc, 3, !dbg !51
  br i1 %e, label %while.end.early, label %while.cond, !dbg !51
while.end:
  br label %after
while.end.early:
  call void @step(), !dbg !52
  br label %after, !dbg !52
after:
  ret void, !dbg !52
}

; The first loop's exit block for.end is the second loop's header: the
; second loop's entry call goes behind the first one's exit call.
; CHECK-LABEL: define void @chained(
; CHECK:       for.end:
; CHECK-NEXT:    %j = phi
; CHECK-NEXT:    call void @__qv_loop_exit(i32 16450, i32 3)
; CHECK-NEXT:    call void @__qv_loop_entry(i32 16450, i32 4)
; CHECK-NEXT:    %jinc = add
; CHECK:       for.end5:
; CHECK-NEXT:    call void @__qv_loop_exit(i32 16451, i32 4)
define void @chained(i32 %n) !dbg !60 {
entry:
  br label %for.cond, !dbg !61
for.cond:
  %i = phi i32 [ 0, %entry ], [ %inc, %for.cond ]
  %inc = add i32 %i, 1, !dbg !61
  %c = icmp slt i32 %inc, %n, !dbg !61
  br i1 %c, label %for.cond, label %for.end, !dbg !61
for.end:
  %j = phi i32 [ 0, %for.cond ], [ %jinc, %for.end ]
  %jinc = add i32 %j, 1, !dbg !62
  %c2 = icmp slt i32 %jinc, %n, !dbg !62
  br i1 %c2, label %for.end, label %for.end5, !dbg !62
for.end5:
  ret void, !dbg !63
}

; The exit block if.end fails the name test; of its successors forever.end
; fails too (other prefix) and for.end is accepted. No successor of a
; successor is looked at.
; CHECK-LABEL: define void @successors(
; CHECK:       for.cond:
; CHECK-NEXT:    %i = phi
; CHECK-NEXT:    call void @__qv_loop_entry(i32 16465, i32 5)
; CHECK:       if.end:
; CHECK-NEXT:    %d = icmp
; CHECK:       forever.end:
; CHECK-NEXT:    call void @__qv_call(
; CHECK:       for.end:
; CHECK-NEXT:    call void @__qv_loop_exit(i32 16466, i32 5)
define void @successors(i32 %n) !dbg !70 {
entry:
  br label %for.cond, !dbg !71
for.cond:
  %i = phi i32 [ 0, %entry ], [ %inc, %for.cond ]
  %inc = add i32 %i, 1, !dbg !71
  %c = icmp slt i32 %inc, %n, !dbg !71
  br i1 %c, label %for.cond, label %if.end, !dbg !71
if.end:
  %d = icmp eq i32 %n, 0, !dbg !72
  br i1 %d, label %forever.end, label %for.end, !dbg !72
forever.end:
  call void @step(), !dbg !72
  br label %for.end, !dbg !72
for.end:
  ret void, !dbg !72
}

; Without dedicated exits the exit list has for.end once per leaving edge:
; accepted at the first listing, its successor for.end.tail at the second.
; CHECK-LABEL: define void @shared(
; CHECK:       for.cond:
; CHECK-NEXT:    %i = phi
; CHECK-NEXT:    call void @__qv_loop_entry(i32 16481, i32 6)
; CHECK:       for.end:
; CHECK-NEXT:    call void @__qv_loop_exit(i32 16482, i32 6)
; CHECK:       for.end.tail:
; CHECK-NEXT:    call void @__qv_loop_exit(i32 16483, i32 6)
define void @shared(i32 %n) !dbg !80 {
entry:
  %z = icmp eq i32 %n, 0, !dbg !81
  br i1 %z, label %for.end, label %for.cond, !dbg !81
for.cond:
  %i = phi i32 [ 0, %entry ], [ %inc, %for.body ]
  %c = icmp slt i32 %i, %n, !dbg !81
  br i1 %c, label %for.body, label %for.end, !dbg !81
for.body:
  %inc = add i32 %i, 1, !dbg !81
  %e = icmp eq i32 %inc, 5, !dbg !81
  br i1 %e, label %for.end, label %for.cond, !dbg !81
for.end:
  call void @step(), !dbg !82
  br label %for.end.tail, !dbg !82
for.end.tail:
  ret void, !dbg !83
}

declare void @step()

!llvm.dbg.cu = !{!0}
!llvm.module.flags = !{!3}
!0 = distinct !DICompileUnit(language: DW_LANG_C99, file: !1, emissionKind: FullDebug)
!1 = !DIFile(filename: "loops.c", directory: "/tmp")
!3 = !{i32 2, !"Debug Info Version", i32 3}
!4 = !DISubroutineType(types: !{})
!10 = distinct !DISubprogram(name: "noloc", scope: !1, file: !1, line: 1, type: !4, unit: !0, spFlags: DISPFlagDefinition)
!11 = !DILocation(line: 1, scope: !10)
!20 = distinct !DISubprogram(name: "nested", scope: !1, file: !1, line: 1, type: !4, unit: !0, spFlags: DISPFlagDefinition)
!21 = !DILocation(line: 1, scope: !20)
!22 = !DILocation(line: 2, scope: !20)
!23 = !DILocation(line: 3, scope: !20)
!30 = distinct !DISubprogram(name: "endless", scope: !1, file: !1, line: 10, type: !4, unit: !0, spFlags: DISPFlagDefinition)
!31 = !DILocation(line: 10, scope: !30)
!40 = distinct !DISubprogram(name: "unnamed", scope: !1, file: !1, line: 20, type: !4, unit: !0, spFlags: DISPFlagDefinition)
!41 = !DILocation(line: 20, scope: !40)
!50 = distinct !DISubprogram(name: "twoexits", scope: !1, file: !1, line: 49, type: !4, unit: !0, spFlags: DISPFlagDefinition)
!51 = !DILocation(line: 49, scope: !50)
!52 = !DILocation(line: 50, scope: !50)
!60 = distinct !DISubprogram(name: "chained", scope: !1, file: !1, line: 65, type: !4, unit: !0, spFlags: DISPFlagDefinition)
!61 = !DILocation(line: 65, scope: !60)
!62 = !DILocation(line: 66, scope: !60)
!63 = !DILocation(line: 67, scope: !60)
!70 = distinct !DISubprogram(name: "successors", scope: !1, file: !1, line: 81, type: !4, unit: !0, spFlags: DISPFlagDefinition)
!71 = !DILocation(line: 81, scope: !70)
!72 = !DILocation(line: 82, scope: !70)
!80 = distinct !DISubprogram(name: "shared", scope: !1, file: !1, line: 97, type: !4, unit: !0, spFlags: DISPFlagDefinition)
!81 = !DILocation(line: 97, scope: !80)
!82 = !DILocation(line: 98, scope: !80)
!83 = !DILocation(line: 99, scope: !80)
