"""`quorvex` with no arguments: profile the bundled example.

Builds examples/direct_calls.c, a program that calls the runtime's entry
points directly as an instrumented program would, against Probelib, runs it
and shows its dependence file.
"""
import sys

from . import pipeline


def demo():
    source = pipeline.qv_root() / "examples" / "direct_calls.c"
    outdir = pipeline.qv_build() / "demo"
    outdir.mkdir(parents=True, exist_ok=True)
    exe = outdir / "direct_calls"
    pipeline.link_executable(source, exe, [pipeline.probelib()] + pipeline.RT_LIBS)
    # qv.conf beside the executable would change the settings; the demo runs
    # with the defaults.
    (outdir / "qv.conf").unlink(missing_ok=True)
    print("Running %s" % exe)
    sys.stdout.flush()
    pipeline.run_program(exe, cwd=outdir)
    dep_file = outdir / "direct_calls_dep.txt"
    if not dep_file.is_file():
        raise pipeline.PipelineError("the run left no dependence file at %s" % dep_file)
    print("\nDependence file: %s\n" % dep_file)
    sys.stdout.write(dep_file.read_text())
    return 0


def main(argv):
    if argv:
        sys.stderr.write("quorvex demo: takes no arguments\n")
        return 2
    return pipeline.run_command(demo)
