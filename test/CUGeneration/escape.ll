; clang's output for a small C function, with its names and a structure type
; renamed to hold the characters that Data.xml escapes: " & < > become
; entities (an existing entity's ampersand is escaped once more), apostrophes
; stay, and OriginalVariables.txt keeps every name unescaped.
; RUN: rm -rf %t.dir && mkdir -p %t.dir && cd %t.dir
; RUN: %opt -load %unitforge -CUGeneration -disable-output %s
; RUN: FileCheck %s < Data.xml
; RUN: %python %S/Inputs/check_nodes.py --dump Data.xml | FileCheck --check-prefix=XML %s
; RUN: FileCheck --check-prefix=VARS --match-full-lines %s < OriginalVariables.txt

; CHECK: <Node id="1:0" type="1" name="cmp&lt;T&gt;&amp;q&quot;" startsAtLine = "1:2" endsAtLine = "1:5">
; CHECK: <arg type="i32">a&amp;amp;b</arg>
; CHECK-NEXT: <arg type="%&quot;struct.Box&lt;int&gt;&quot;*">it's</arg>
; CHECK: <local type="i32*">a&amp;amp;b.addr</local>
; CHECK-NEXT: <local type="i32*">lt&lt;</local>
; CHECK: <global type="i32*">g&gt;q</global>

; Block names and the callee in a recursive call are escaped as well, so the
; block stays well-formed.
; CHECK: name="r&lt;&amp;&gt;"
; CHECK: <BasicBlockID>b&lt;&amp;&gt;</BasicBlockID>
; CHECK: <recursiveFunctionCall>r&lt;&amp;&gt; 1:8,</recursiveFunctionCall>

; The parser gives back the names and types as they stand in the module.
; XML: node 1:0 name=cmp<T>&q"
; XML-NEXT: arg type=i32 text=a&amp;b
; XML-NEXT: arg type=%"struct.Box<int>"* text=it's
; XML: local type=i32* text=a&amp;b.addr
; XML: local type=i32* text=lt<
; XML: global type=i32* text=g>q
; XML: node {{.*}} name=r<&>
; XML: 2 blocks, 5 nodes

; VARS: a&amp;b.addr
; VARS-NEXT: g>q
; VARS-NEXT: lt<
; VARS-NEXT: a&amp;b.addr
; VARS-NEXT: g>q
; VARS-NEXT: lt<
; VARS-NOT: {{.}}

source_filename = "esc.c"
target datalayout = "e-m:e-p270:32:32-p271:32:32-p272:64:64-i64:64-f80:128-n8:16:32:64-S128"
target triple = "x86_64-pc-linux-gnu"

%"struct.Box<int>" = type { i32 }

@"g>q" = dso_local global i32 0, align 4, !dbg !0

define dso_local i32 @"cmp<T>&q\22"(i32 noundef %"a&amp;b", %"struct.Box<int>"* %"it's") #0 !dbg !14 {
entry:
  %"a&amp;b.addr" = alloca i32, align 4
  %"lt<" = alloca i32, align 4
  store i32 %"a&amp;b", i32* %"a&amp;b.addr", align 4
  call void @llvm.dbg.declare(metadata i32* %"a&amp;b.addr", metadata !18, metadata !DIExpression()), !dbg !19
  call void @llvm.dbg.declare(metadata i32* %"lt<", metadata !22, metadata !DIExpression()), !dbg !23
  %0 = load i32, i32* %"a&amp;b.addr", align 4, !dbg !24
  store i32 %0, i32* %"lt<", align 4, !dbg !23
  %1 = load i32, i32* %"lt<", align 4, !dbg !25
  store i32 %1, i32* @"g>q", align 4, !dbg !28
  %2 = load i32, i32* %"lt<", align 4, !dbg !29
  ret i32 %2, !dbg !30
}

define dso_local void @"r<&>"(i32 noundef %n) #0 !dbg !40 {
"b<&>":
  call void @"r<&>"(i32 noundef %n), !dbg !41
  ret void, !dbg !42
}

declare void @llvm.dbg.declare(metadata, metadata, metadata) #1

attributes #0 = { noinline nounwind optnone uwtable }
attributes #1 = { nofree nosync nounwind readnone speculatable willreturn }

!llvm.dbg.cu = !{!2}
!llvm.module.flags = !{!6, !7}

!0 = !DIGlobalVariableExpression(var: !1, expr: !DIExpression())
!1 = distinct !DIGlobalVariable(name: "g", scope: !2, file: !3, line: 1, type: !5, isLocal: false, isDefinition: true)
!2 = distinct !DICompileUnit(language: DW_LANG_C99, file: !3, producer: "clang version 14", isOptimized: false, runtimeVersion: 0, emissionKind: FullDebug, globals: !4, splitDebugInlining: false, nameTableKind: None)
!3 = !DIFile(filename: "esc.c", directory: "/tmp")
!4 = !{!0}
!5 = !DIBasicType(name: "int", size: 32, encoding: DW_ATE_signed)
!6 = !{i32 7, !"Dwarf Version", i32 5}
!7 = !{i32 2, !"Debug Info Version", i32 3}
!14 = distinct !DISubprogram(name: "cmp", scope: !3, file: !3, line: 2, type: !15, scopeLine: 2, flags: DIFlagPrototyped, spFlags: DISPFlagDefinition, unit: !2, retainedNodes: !17)
!15 = !DISubroutineType(types: !16)
!16 = !{!5, !5}
!17 = !{}
!18 = !DILocalVariable(name: "a", arg: 1, scope: !14, file: !3, line: 2, type: !5)
!19 = !DILocation(line: 2, column: 12, scope: !14)
!22 = !DILocalVariable(name: "lt", scope: !14, file: !3, line: 3, type: !5)
!23 = !DILocation(line: 3, column: 7, scope: !14)
!24 = !DILocation(line: 3, column: 12, scope: !14)
!25 = !DILocation(line: 4, column: 8, scope: !14)
!28 = !DILocation(line: 4, column: 6, scope: !14)
!29 = !DILocation(line: 5, column: 10, scope: !14)
!30 = !DILocation(line: 5, column: 3, scope: !14)
!40 = distinct !DISubprogram(name: "r", scope: !3, file: !3, line: 7, type: !15, scopeLine: 7, flags: DIFlagPrototyped, spFlags: DISPFlagDefinition, unit: !2, retainedNodes: !17)
!41 = !DILocation(line: 8, column: 3, scope: !40)
!42 = !DILocation(line: 9, column: 1, scope: !40)
