"""Prints a dependence-graph dump as sets: node labels, then edges between
labels, each group sorted. Node numbers and edge order follow addresses, so
only these sets are fixed. A line feed inside a label is printed as "\\n"."""
import re
import sys

text = open(sys.argv[1]).read()
if not text.startswith('digraph g {\n') or not text.endswith('}'):
    sys.exit('not a dependence-graph dump')
nodes = {}
for number, label in re.findall(r'\t"(\d+)" \[label="\1\\n(.*?)"[,\]]', text,
                                re.S):
    nodes[number] = label.replace('\n', '\\n')
edges = re.findall(r'\t"(\d+)" -> "(\d+)";\n', text)
for label in sorted(nodes.values()):
    print('node ' + label)
for line in sorted('edge %s -> %s' % (nodes[s], nodes[d]) for s, d in edges):
    print(line)
print('end')
