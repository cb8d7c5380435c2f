#!/usr/bin/env python3
"""Driver behind the root `quorvex` command.

Each command lives in its own module of the qvtool package; the root script
has already installed the toolchain and built the project when this runs.
"""
import importlib
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from qvtool import pipeline  # noqa: E402

COMMANDS = {
    # command: (module in qvtool, one-line help)
    "demo": ("demo", "profile the bundled example and print its dependence file (default)"),
    "profile": ("profile", "profile a C/C++ program: profile [options] SOURCE... [-- ARG...]"),
    "units": ("units", "describe computational units: units [options] SOURCE..."),
    "instantiate": ("instantiate", "instrument unit instances: instantiate --pairs FILE SOURCE..."),
}


def usage(out=sys.stdout):
    out.write("usage: quorvex [command] [arguments]\n\ncommands:\n")
    out.write("  %-12s %s\n" % ("test", "build everything and run every test suite"))
    out.write("  %-12s %s\n" % ("build", "install what is missing, configure and build"))
    for name, (_, text) in COMMANDS.items():
        out.write("  %-12s %s\n" % (name, text))
    out.write("\noptions of profile, units and instantiate (more: quorvex COMMAND -h):\n")
    out.write("  %-20s %s\n" % ("-o DIR", "output folder"))
    out.write("  %-20s %s\n" % ("--file-mapping FILE", "file ids from FILE, not the sources numbered from 1"))
    out.write("\n" + pipeline.build_options_help())
    out.write("\nunits takes the compile options only.\n")


def main(argv):
    if not argv:
        argv = ["demo"]
    name = argv[0]
    if name in ("help", "-h", "--help"):
        usage()
        return 0
    if name not in COMMANDS:
        sys.stderr.write("quorvex: unknown command '%s'\n" % name)
        usage(sys.stderr)
        return 2
    module = importlib.import_module("qvtool." + COMMANDS[name][0])
    return module.main(argv[1:])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
