"""Runs COMMAND so that permission bits hold for it: unprivileged.py COMMAND...

Root writes through permission bits; as root the command runs without the
capability that allows it (CAP_DAC_OVERRIDE), otherwise as it is.
"""
import os
import sys

command = sys.argv[1:]
if os.getuid() == 0:
    command = ["setpriv", "--bounding-set=-dac_override",
               "--inh-caps=-dac_override"] + command
os.execvp(command[0], command)
