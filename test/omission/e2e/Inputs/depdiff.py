"""Compares two dependence files dependence by dependence.

Prints "begin", then each dependence of a " NOM " line that only one file has, as
"only-<label>: <sink> <dependence>", each other line that only one file has
as "only-<label>: <line>", all sorted, then "end". Line order is not
compared: the runtime writes its lines in hash order."""
import re
import sys


def items(path):
    found = set()
    for line in open(path).read().splitlines():
        sink, nom, deps = line.partition(' NOM  ')
        if not nom:
            found.add(line)
            continue
        # A dependence text is a type word, a blank and source|name.
        for dep in re.findall(r'(?:RAW|WAR|WAW|INIT) \S+', deps):
            found.add('%s %s' % (sink, dep))
    return found


first, second = items(sys.argv[2]), items(sys.argv[4])
lines = ['only-%s: %s' % (sys.argv[1], i) for i in first - second]
lines += ['only-%s: %s' % (sys.argv[3], i) for i in second - first]
print('begin')
for line in sorted(lines):
    print(line)
print('end')
