"""Runs a command, passes its output through, and prints "exit status N"
(a negative N for a signal) as the last line on standard output; exits 0.
For tests that must tell status 1 from a crash: exit_status.py CMD ARGS..."""
import subprocess
import sys

status = subprocess.call(sys.argv[1:])
sys.stdout.flush()
print("exit status %d" % status)
