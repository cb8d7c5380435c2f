"""Runs an executable under a file name of the given length, in its own
directory: run_renamed.py EXE LENGTH. Exits with the program's status."""
import os
import shutil
import subprocess
import sys

exe, length = sys.argv[1], int(sys.argv[2])
renamed = os.path.join(os.path.dirname(exe), "p" * length)
shutil.copy(exe, renamed)
sys.exit(subprocess.call([renamed]))
