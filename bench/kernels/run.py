#!/usr/bin/env python3
"""Slowdown of profiled programs against their plain builds.

    python3 bench/kernels/run.py [--runs N] [--kernels a,b] [--out DIR]

Each kernel is compiled once to bitcode with the profiling flags
("-g -O0 -emit-llvm -fno-discard-value-names"); the plain executable is
linked from that bitcode as it is, the profiled ones from the same bitcode
after the Quorvex pass (and Trimwell for the --omit column). Every executable runs N times in its own folder (so that a qv.conf
beside it applies); the table gives median wall-clock seconds and the ratio
profiled / plain, all measured in this one run. Uses the build named by
$QV_BUILD (default <root>/build).
"""
import argparse
import statistics
import subprocess
import sys
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE.parents[1] / "tools"))
from qvtool import pipeline, profile  # noqa: E402

KERNELS = ["matmul", "stencil", "listwalk"]
# name: (run Trimwell too, qv.conf text or None)
CONFIGS = {
    "default": (False, None),
    "workers8": (False, "NUM_WORKERS=8\n"),
    "omit": (True, None),
}


def timed_run(exe):
    """Wall-clock seconds of one run and its standard output."""
    start = time.perf_counter()
    proc = subprocess.run([str(exe)], cwd=exe.parent, capture_output=True, text=True)
    elapsed = time.perf_counter() - start
    if proc.returncode != 0:
        raise pipeline.PipelineError("%s ended with status %d" % (exe, proc.returncode))
    return elapsed, proc.stdout


def median_time(exe, runs, expected_output=None):
    times = []
    for _ in range(runs):
        elapsed, output = timed_run(exe)
        if expected_output is not None and output != expected_output:
            raise pipeline.PipelineError("%s printed %r, the plain build %r"
                                         % (exe, output, expected_output))
        times.append(elapsed)
    return statistics.median(times)


def build(kernel, outdir, configs):
    """Plain executable and one profiled executable per config."""
    work = outdir / kernel
    module = pipeline.build_module([HERE / (kernel + ".c")], work)
    mapping = pipeline.file_mapping([HERE / (kernel + ".c")], work)
    (work / "plain").mkdir(parents=True, exist_ok=True)
    exes = {"plain": pipeline.link_executable(module, work / "plain" / kernel)}
    for name in configs:
        omit, conf = CONFIGS[name]
        folder = work / name
        folder.mkdir(parents=True, exist_ok=True)
        instrumented = folder / (kernel + ".inst.bc")
        profile.instrument(module, instrumented, mapping, omit)
        exes[name] = pipeline.link_executable(
            instrumented, folder / kernel, [pipeline.probelib()] + pipeline.RT_LIBS)
        if conf:
            (folder / "qv.conf").write_text(conf)
    return exes


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--runs", type=int, default=5, help="runs per executable (default 5)")
    parser.add_argument("--kernels", default=",".join(KERNELS),
                        help="comma-separated kernels (default: %(default)s)")
    parser.add_argument("--out", default=None,
                        help="work folder (default: <build>/bench-kernels)")
    opts = parser.parse_args(argv)
    outdir = Path(opts.out or pipeline.qv_build() / "bench-kernels").resolve()
    configs = ["default", "workers8", "omit"]

    def body():
        print("%-10s %-9s %10s %10s %8s" % ("kernel", "config", "plain s", "profiled s", "ratio"))
        for kernel in opts.kernels.split(","):
            exes = build(kernel, outdir, configs)
            _, expected = timed_run(exes["plain"])
            plain = median_time(exes["plain"], opts.runs, expected)
            for name in configs:
                prof = median_time(exes[name], opts.runs, expected)
                print("%-10s %-9s %10.3f %10.3f %8.1f" % (kernel, name, plain, prof, prof / plain))
                sys.stdout.flush()
        return 0

    return pipeline.run_command(body)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
