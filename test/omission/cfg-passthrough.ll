; The successor search passes through blocks without relevant instructions,
; each once per search; unreachable blocks are chained and searched too.
; RUN: rm -rf %t && mkdir -p %t && cd %t
; RUN: %opt -load %trimwell -trimwell -qv-omissions-dump-dot %s -o /dev/null 2>/dev/null
; RUN: FileCheck --check-prefix=LOOP %s < _loop_pass.CFG.dot
; RUN: FileCheck --check-prefix=DIAMOND %s < _diamond.CFG.dot
; RUN: FileCheck --check-prefix=SELF %s < _self_empty.CFG.dot
; RUN: FileCheck --check-prefix=DEAD %s < _dead_blocks.CFG.dot

@g1 = global i32 0
@g2 = global i32 0

; A loop whose blocks touch no memory is passed through once; the store
; before it is linked to the store behind its exit.
; LOOP:      "2" [label="2\ninit(g1) 0"];
; LOOP-NEXT: "3" [label="3\ninit(g2) 0"];
; LOOP-EMPTY:
; LOOP-EMPTY:
; LOOP-NEXT: "2" -> "3";
; LOOP-NEXT: "0" -> "2";
; LOOP-NEXT: "3" -> "1";
; LOOP-NEXT: }
define void @loop_pass(i1 %c) {
entry:
  store i32 1, i32* @g1
  br label %header
header:
  br i1 %c, label %body, label %exit
body:
  br label %header
exit:
  store i32 2, i32* @g2
  ret void
}

; Two paths through empty blocks reach the load: one edge.
; DIAMOND:      "3" [label="3\nread(g2) 0"];
; DIAMOND-EMPTY:
; DIAMOND-EMPTY:
; DIAMOND-NEXT: "2" -> "3";
; DIAMOND-NEXT: "0" -> "2";
; DIAMOND-NEXT: "3" -> "1";
; DIAMOND-NEXT: }
define i32 @diamond(i1 %c) {
entry:
  store i32 1, i32* @g1
  br i1 %c, label %left, label %right
left:
  br label %join
right:
  br label %join
join:
  %v = load i32, i32* @g2
  ret i32 %v
}

; An empty block that branches to itself is not entered again; the return
; behind it links the store to EXIT during the search.
; SELF:      "2" [label="2\ninit(g1) 0"];
; SELF-EMPTY:
; SELF-EMPTY:
; SELF-NEXT: "2" -> "1";
; SELF-NEXT: "0" -> "2";
; SELF-NEXT: }
define void @self_empty(i1 %c) {
entry:
  store i32 1, i32* @g1
  br label %spin
spin:
  br i1 %c, label %spin, label %out
out:
  ret void
}

; Blocks without predecessors: a chained pair gets ENTRY's edge in the
; post-pass; a lone store before unreachable gets no edge and no node.
; DEAD:      "0" [label=ENTRY];
; DEAD-NEXT: "1" [label=EXIT];
; DEAD-NEXT: "2" [label="2\nread(g1) 0"];
; DEAD-NEXT: "3" [label="3\ninit(g2) 0"];
; DEAD-EMPTY:
; DEAD-EMPTY:
; DEAD-NEXT: "2" -> "3";
; DEAD-NEXT: "3" -> "1";
; DEAD-NEXT: "0" -> "2";
; DEAD-NEXT: }
define void @dead_blocks() {
entry:
  ret void
lone:
  store i32 3, i32* @g1
  unreachable
pair:
  %v = load i32, i32* @g1
  store i32 %v, i32* @g2
  br label %done
done:
  ret void
}
