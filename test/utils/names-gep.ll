; Address computations that clang's -O0 output does not contain but other
; front ends and passes do: a structure GEP with a leading element index,
; vector, literal-structure, missing and out-of-range fields, the member
; lists of types that the debug information declares more than once, and bit
; fields without a recorded storage offset.
;
; RUN: %opt -load %qvbuild/lib/QvUtilDump.so -qvutil-dump -disable-output %s | FileCheck %s

%struct.S = type { i32, i32, i32 }
%struct.F = type { i32, i32 }
%struct.Gap = type { i8, i32, i8, i32 }

@gs = global %struct.S zeroinitializer
@gf = global %struct.F zeroinitializer
@raw = global [3 x i32] zeroinitializer

define void @f(%struct.S* %p, i64 %n, <4 x i32>* %v, i64 %i, { i32, i32 }* %lit, [4 x [4 x i32]]* %arr, %struct.Gap* %gap) {
; CHECK-LABEL: define f file=1
  %pos = getelementptr %struct.S, %struct.S* %p, i64 2, i32 1
; CHECK-NEXT: getelementptr 0 * file=1 name=p[2].f{{$}}
  %neg = getelementptr %struct.S, %struct.S* %p, i64 -1, i32 1
; CHECK-NEXT: getelementptr 0 * file=1 name=p.f{{$}}
  %var = getelementptr %struct.S, %struct.S* %p, i64 %n, i32 1
; CHECK-NEXT: getelementptr 0 * file=1 name=p.f{{$}}
  %out = getelementptr %struct.S, %struct.S* %p, i64 0, i32 2
; CHECK-NEXT: getelementptr 0 * file=1 name=p{{$}}
  %vec = getelementptr <4 x i32>, <4 x i32>* %v, i64 0, i64 %i
; CHECK-NEXT: getelementptr 0 * file=1 name=v[i]{{$}}
  %anon = getelementptr { i32, i32 }, { i32, i32 }* %lit, i64 0, i32 1
; CHECK-NEXT: getelementptr 0 * file=1 name=lit{{$}}
  %deep = getelementptr [4 x [4 x i32]], [4 x [4 x i32]]* %arr, i64 1, i64 %i, i64 3
; CHECK-NEXT: getelementptr 0 * file=1 name=arr[1][i]{{$}}
  %none = getelementptr %struct.S, %struct.S* %p
; CHECK-NEXT: getelementptr 0 * file=1 name=p{{$}}
  ; A forward declaration found first leaves F without members; a second
  ; S found later does not replace the first.
  %fwd = getelementptr %struct.F, %struct.F* @gf, i64 0, i32 1
; CHECK-NEXT: getelementptr 0 * file=1 name=gf{{$}}
  ; x, after an unnamed bit field, has no storage offset: its storage starts
  ; at the int unit (behind a typedef) that holds it.
  %gx = getelementptr %struct.Gap, %struct.Gap* %gap, i64 0, i32 2
; CHECK-NEXT: getelementptr 0 * file=1 name=gap.x{{$}}
  %gz = getelementptr %struct.Gap, %struct.Gap* %gap, i64 0, i32 3
; CHECK-NEXT: getelementptr 0 * file=1 name=gap.z{{$}}
  store i32 0, i32* getelementptr (%struct.S, %struct.S* @gs, i64 0, i32 1)
; CHECK-NEXT: store 0 * file=1 name=gs.f{{$}}
  store i32 0, i32* getelementptr (%struct.S, %struct.S* @gs, i64 0, i32 2)
; CHECK-NEXT: store 0 * file=1 name=gs{{$}}
  ; A constant GEP on a global structure without a field index names the
  ; global alone.
  store %struct.S zeroinitializer, %struct.S* getelementptr (%struct.S, %struct.S* @gs, i64 1)
; CHECK-NEXT: store 0 * file=1 name=gs{{$}}
  store i32 0, i32* getelementptr (%struct.S, %struct.S* bitcast ([3 x i32]* @raw to %struct.S*), i64 0, i32 1)
; CHECK-NEXT: store 0 * file=1 name=!{{$}}
  ret void
}

!llvm.dbg.cu = !{!0}
!llvm.module.flags = !{!20}
!0 = distinct !DICompileUnit(language: DW_LANG_C99, file: !1, producer: "hand", isOptimized: false, runtimeVersion: 0, emissionKind: FullDebug, retainedTypes: !2)
!1 = !DIFile(filename: "s.c", directory: "/qv-none")
!2 = !{!3, !8, !9, !12, !30}
!3 = !DICompositeType(tag: DW_TAG_structure_type, name: "S", file: !1, line: 1, size: 64, elements: !4)
!4 = !{!5, !6}
!5 = !DIDerivedType(tag: DW_TAG_member, name: "e", scope: !3, file: !1, line: 1, baseType: !7, size: 32)
!6 = !DIDerivedType(tag: DW_TAG_member, name: "f", scope: !3, file: !1, line: 1, baseType: !7, size: 32, offset: 32)
!7 = !DIBasicType(name: "int", size: 32, encoding: DW_ATE_signed)
!8 = !DICompositeType(tag: DW_TAG_structure_type, name: "F", file: !1, line: 2, flags: DIFlagFwdDecl)
!9 = !DICompositeType(tag: DW_TAG_structure_type, name: "F", file: !1, line: 3, size: 64, elements: !10)
!10 = !{!11, !11}
!11 = !DIDerivedType(tag: DW_TAG_member, name: "x", scope: !9, file: !1, line: 3, baseType: !7, size: 32)
!12 = !DICompositeType(tag: DW_TAG_structure_type, name: "S", file: !1, line: 4, size: 96, elements: !13)
!13 = !{!14, !14, !14}
!14 = !DIDerivedType(tag: DW_TAG_member, name: "z", scope: !12, file: !1, line: 4, baseType: !7, size: 32)
!20 = !{i32 2, !"Debug Info Version", i32 3}
!30 = !DICompositeType(tag: DW_TAG_structure_type, name: "Gap", file: !1, line: 5, size: 128, elements: !31)
!31 = !{!32, !33, !34, !35, !36}
!32 = !DIDerivedType(tag: DW_TAG_member, name: "p", scope: !30, file: !1, line: 5, baseType: !7, size: 3, flags: DIFlagBitField)
!33 = !DIDerivedType(tag: DW_TAG_member, name: "q", scope: !30, file: !1, line: 5, baseType: !7, size: 5, offset: 3, flags: DIFlagBitField)
!34 = !DIDerivedType(tag: DW_TAG_member, name: "c", scope: !30, file: !1, line: 5, baseType: !7, size: 32, offset: 32)
!35 = !DIDerivedType(tag: DW_TAG_member, name: "x", scope: !30, file: !1, line: 5, baseType: !37, size: 4, offset: 68, flags: DIFlagBitField)
!36 = !DIDerivedType(tag: DW_TAG_member, name: "z", scope: !30, file: !1, line: 5, baseType: !7, size: 32, offset: 96)
!37 = !DIDerivedType(tag: DW_TAG_typedef, name: "word", file: !1, line: 4, baseType: !7)
