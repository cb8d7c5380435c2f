"""Runs an executable with its address space limited to the given number of
MiB: run_limited.py MIB EXE. Exits with the program's status."""
import resource
import subprocess
import sys

limit = int(sys.argv[1]) << 20


def restrict():
    resource.setrlimit(resource.RLIMIT_AS, (limit, limit))


sys.exit(subprocess.call(sys.argv[2:], preexec_fn=restrict))
