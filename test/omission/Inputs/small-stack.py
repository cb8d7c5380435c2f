"""Runs a command with its stack limited to the given number of KiB."""
import resource
import subprocess
import sys

limit = int(sys.argv[1]) * 1024
sys.exit(subprocess.call(
    sys.argv[2:],
    preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_STACK, (limit, limit))))
