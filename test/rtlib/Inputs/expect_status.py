"""Runs a command and succeeds only when it ends with the given status:
expect_status.py STATUS COMMAND... (a negative status names the signal that
killed it). Standard streams pass through."""
import subprocess
import sys

want = int(sys.argv[1])
got = subprocess.call(sys.argv[2:])
if got != want:
    sys.stderr.write("expected status %d, got %d\n" % (want, got))
    sys.exit(1)
