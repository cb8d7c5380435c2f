// Data.xml and OriginalVariables.txt byte for byte, first with a file-id
// mapping that gives this file the id 3, then, in the same folder, with an
// empty mapping, under which no file id is found and every LID is -1.
// RUN: rm -rf %t.dir && mkdir -p %t.dir
// RUN: cd %S && %clang %cflags -c golden.c -o %t.dir/golden.bc
// RUN: cd %t.dir && %python -c "import os, sys; open('map.txt', 'w').write('3\t%%s\n' %% os.path.realpath(sys.argv[1]))" %s
// RUN: cd %t.dir && %opt -load %unitforge -fm-path=map.txt -CUGeneration -disable-output golden.bc
// RUN: cd %t.dir && printf '' > empty.txt
// RUN: cd %t.dir && %opt -load %unitforge -fm-path=empty.txt -CUGeneration -disable-output golden.bc
// RUN: diff %S/Inputs/golden.Data.xml %t.dir/Data.xml
// RUN: diff %S/Inputs/golden.OriginalVariables.txt %t.dir/OriginalVariables.txt
// RUN: %python %S/Inputs/check_nodes.py %t.dir/Data.xml

int total;
int weight(int v);

int sum(int *a, int n) {
  int b[4] = {1, 2, 3, 4};
  for (int i = 0; i < n; i++)
    total += weight(a[i]) * b[i % 4];
  return total;
}
