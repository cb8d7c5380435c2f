"""Runs a copy of an executable, with the qv.conf given, in a directory so
deep that the copy's path is LENGTH bytes long: run_deep.py EXE CONF LENGTH.
Then moves the copy's dependence file beside EXE as EXE_deep_dep.txt. Exits
with the program's status."""
import os
import shutil
import subprocess
import sys

exe, conf, length = sys.argv[1], sys.argv[2], int(sys.argv[3])
base = os.path.abspath(os.path.dirname(exe))
name = "prog"
# Components of at most 200 bytes; the last one tops the path up exactly.
deep = base
while len(deep) + 1 + len(name) < length:
    room = length - len(deep) - 2 - len(name)
    deep = os.path.join(deep, "d" * max(1, min(200, room)))
os.makedirs(deep, exist_ok=True)
copy = os.path.join(deep, name)
assert len(copy) == length, len(copy)
shutil.copy(exe, copy)
shutil.copy(conf, os.path.join(deep, "qv.conf"))
status = subprocess.call([copy], cwd=base)
shutil.move(copy + "_dep.txt", exe + "_deep_dep.txt")
sys.exit(status)
