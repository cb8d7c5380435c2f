"""Runs an executable whose files may grow to the given number of bytes:
run_file_limited.py BYTES EXE [ARG...]. SIGXFSZ is ignored, so a write
beyond the limit fails with EFBIG instead of killing the program. Exits with
the program's status."""
import resource
import signal
import subprocess
import sys

limit = int(sys.argv[1])


def restrict():
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))


sys.exit(subprocess.call(sys.argv[2:], preexec_fn=restrict))
