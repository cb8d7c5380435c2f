"""Runs a command once per case: run-each.py CASE... -- COMMAND...

Each "{}" in COMMAND is replaced by the case. Prints "case CASE: status N"
and then what the command wrote (standard error, then standard output), so
that one FileCheck run checks a table of cases.
"""
import subprocess
import sys

cut = sys.argv.index("--")
cases, command = sys.argv[1:cut], sys.argv[cut + 1:]
for case in cases:
    proc = subprocess.run([arg.replace("{}", case) for arg in command],
                          capture_output=True, text=True)
    print("case %s: status %d" % (case, proc.returncode))
    sys.stdout.write(proc.stderr + proc.stdout)
