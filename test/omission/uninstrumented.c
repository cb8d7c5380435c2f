// A function that the instrumentation pass leaves alone (its file is not in
// the file-id mapping, so its file id is 0) is analysed all the same: it
// gets announcements, block flags and table entries with file id 0, and
// nothing is erased in it.
// RUN: rm -rf %t && mkdir -p %t && cd %t
// RUN: %python -c "import os,sys; open('map','w').write('3\t%%s\n' %% os.path.realpath(sys.argv[1]))" %s
// RUN: %clang %cflags -c %s -o main.bc
// RUN: %clang %cflags -c %S/Inputs/alone.c -o alone.bc
// RUN: %llvm_link main.bc alone.bc -o joined.bc
// RUN: %opt -load %tapwright -load %trimwell -Quorvex -trimwell -fm-path=map joined.bc -S -o out.ll 2>/dev/null
// RUN: FileCheck %s < out.ll
// RUN: %python %S/Inputs/bbtable.py out.ll | FileCheck --check-prefix=TABLE --match-full-lines %s

void alone(int n);

int main(void) {
  alone(1);
  return 0;
}
// CHECK-LABEL: define {{.*}} @main(
// CHECK-NEXT:  entry:
// CHECK-NEXT:  call void @__qv_func_entry(

// CHECK-LABEL: define {{.*}} @alone(
// CHECK-NEXT:  entry:
// No entry marker: the flag follows the first instruction.
// CHECK-NEXT:  %n.addr = alloca i32
// CHECK-NEXT:  %__qv_bb = alloca i32
// CHECK-NEXT:  store i32 0, i32* %__qv_bb
// CHECK-NEXT:  %v = alloca i32
// CHECK-NOT:   call void @__qv_{{read|write|alloca|func_exit}}
// CHECK:       call void @__qv_report_bb(i32 {{[0-9]+}})
// CHECK-NEXT:  br i1
// CHECK:       if.then:
// CHECK:       store i32 %{{[0-9]+}}, i32* %v
// CHECK-NEXT:  call void @__qv_report_bb(i32 {{[0-9]+}})
// CHECK-NEXT:  store i32 1, i32* %__qv_bb
// CHECK-NEXT:  br label %if.end
// The returning block has no exit marker: its announcement goes before the
// instruction that precedes the return.
// CHECK:       if.end:
// CHECK-NEXT:  load i32, i32* %v
// CHECK-NEXT:  [[RAN:%[0-9]+]] = load i32, i32* %__qv_bb
// CHECK-NEXT:  call void @__qv_report_bb_pair(i32 [[RAN]], i32 {{[0-9]+}})
// CHECK-NEXT:  store i32 %{{[0-9]+}}, i32* @shared
// CHECK-NEXT:  ret void

// TABLE:      pair alone if.then -> if.end: 0:7 RAW 0:6|v
// TABLE-NEXT: single alone entry: 0:3 INIT *|n,0:5 RAW 0:3|n
// TABLE-NEXT: single alone if.then: 0:6 INIT *|v,0:6 RAW 0:3|n
// TABLE-NEXT: single main entry: 3:16 INIT *|retval
// TABLE-NEXT: table: 1 copies, ok
