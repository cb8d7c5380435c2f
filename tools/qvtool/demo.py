"""`quorvex` with no arguments: profile the bundled example.

Profiles examples/inventory.c (a table of structures, loops of every kind,
helper calls and a recursive sort) exactly as `quorvex profile` would, in
<build>/demo, and prints the path and the contents of its dependence file.
"""
import sys

from . import pipeline, profile

EXAMPLE = "inventory.c"


def demo():
    source = pipeline.qv_root() / "examples" / EXAMPLE
    outdir = pipeline.qv_build() / "demo"
    # A qv.conf left beside the executable would change the settings; the
    # demo runs with the defaults.
    (outdir / "qv.conf").unlink(missing_ok=True)
    opts = pipeline.parse_args(profile.make_parser(), ["-o", str(outdir), str(source)])
    print("Profiling %s\n" % source)
    sys.stdout.flush()
    deps = profile.profile(opts)
    print()
    sys.stdout.write(deps.read_text())
    return 0


def main(argv):
    if argv:
        sys.stderr.write("quorvex demo: takes no arguments\n")
        return 2
    return pipeline.run_command(demo)
