"""Prints the static block-dependence table of an IR file in a fixed order.

Block ids and entry order follow addresses, so they vary between runs. Each
entry is printed by what announces it instead: "single <function> <block>"
for a __qv_report_bb call, "pair <function> <destination> -> <source>" for a
__qv_report_bb_pair call (the destination being the block that sets the
flag the call loads), then its dependences in table order. Lines are
sorted. The script also checks what must hold for any order and prints a
"table:" line: all .qv_bb_deps texts equal, every id from 0 announced once,
single-block entries of a function before its block-pair entries, and the
ids of each function following those of the function before it.
"""
import re
import sys

DEFINE = re.compile(r'^define .*@("?[^"(]+"?)\(')
LABEL = re.compile(r'^("?[^\s":]+"?):')
TABLE = re.compile(r'^@\.qv_bb_deps(\.\d+)? = .*(?:c"(.*)\\00"|zeroinitializer)')
SINGLE = re.compile(r'call void @__qv_report_bb\(i32 (\d+)\)')
PAIR = re.compile(r'call void @__qv_report_bb_pair\(i32 (%[^\s,]+), i32 (\d+)\)')
LOAD = re.compile(r'^\s*(%[^\s,]+) = load i32, i32\* (%[^\s,]+)')
SET = re.compile(r'^\s*store i32 1, i32\* (%__qv_bb\d*)')


def decode(text):
    return re.sub(r'\\([0-9A-Fa-f]{2})', lambda m: chr(int(m.group(1), 16)),
                  text)


def main(path):
    tables = []
    calls = []  # (function index, function, block, kind, id, flag)
    loads = {}
    setters = {}
    function, block, index = None, None, -1
    for line in open(path):
        line = line.rstrip('\n')
        m = DEFINE.match(line)
        if m:
            function, block, index = m.group(1), 'entry', index + 1
            loads = {}
            continue
        m = TABLE.match(line)
        if m:
            tables.append(decode(m.group(2) or ''))
            continue
        m = LABEL.match(line)
        if m and function:
            block = m.group(1)
            continue
        m = LOAD.match(line)
        if m:
            loads[m.group(1)] = m.group(2)
        m = SET.match(line)
        if m:
            setters[(function, m.group(1))] = block
        m = SINGLE.search(line)
        if m:
            calls.append((index, function, block, 'single', int(m.group(1)),
                          None))
        m = PAIR.search(line)
        if m:
            calls.append((index, function, block, 'pair', int(m.group(2)),
                          loads.get(m.group(1))))

    problems = []
    if len(set(tables)) > 1:
        problems.append('tables differ')
    entries = {}
    for item in (tables[0].split('/') if tables and tables[0] else []):
        ident, _, deps = item.partition('=')
        entries[int(ident)] = deps
    ids = sorted(c[4] for c in calls)
    if ids != list(range(len(ids))):
        problems.append('announced ids %s' % ids)
    if tables and sorted(entries) != ids:
        problems.append('table ids %s' % sorted(entries))
    by_id = sorted(calls, key=lambda c: c[4])
    order = [(c[0], c[3] == 'pair') for c in by_id]
    if order != sorted(order):
        problems.append('entry order')

    lines = []
    for index, function, block, kind, ident, flag in calls:
        if kind == 'single':
            where = 'single %s %s' % (function, block)
        else:
            dest = setters.get((function, flag), '?')
            where = 'pair %s %s -> %s' % (function, dest, block)
        lines.append('%s: %s' % (where, entries.get(ident, '<none>')))
    for line in sorted(lines):
        print(line)
    print('table: %d copies, %s' % (len(tables),
                                    '; '.join(problems) if problems else 'ok'))


if __name__ == '__main__':
    main(sys.argv[1])
