// A loop variable with a destructor: the exit edge goes to for.cond.cleanup
// (no "end" in the name), whose successor for.end gets the exit call.
// RUN: %clangxx %cflags -c %s -o %t.bc
// RUN: %opt -load %tapwright -Quorvex %t.bc -S -o %t.ll 2>%t.err
// RUN: FileCheck %s < %t.ll
// RUN: count 0 < %t.err

struct Cursor {
  int pos;
  ~Cursor();
};

int walk(int n) {
  int s = 0;
  for (Cursor c{0}; c.pos < n; c.pos++)
    s += c.pos;
  return s;
}

// CHECK-LABEL: define {{.*}} @_Z4walki(
// CHECK:       for.cond:
// CHECK-NEXT:    call void @__qv_loop_entry(i32 16399, i32 0)
// CHECK:       for.cond.cleanup:
// CHECK-NOT:     __qv_loop_exit
// CHECK:       for.end:
// CHECK-NEXT:    call void @__qv_loop_exit(i32 16401, i32 0)
