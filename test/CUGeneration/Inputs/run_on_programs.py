"""Runs CUGeneration over every C and C++ program of the end-to-end sets.

Usage: run_on_programs.py ROOT OUTDIR CLANG CLANGXX OPT PLUGIN

Each source under ROOT/test/Tapwright/e2e and ROOT/examples is compiled to
bitcode on its own (-g -O0 -emit-llvm -fno-discard-value-names, its folder on
the include path) and described by the pass in a folder of its own under
OUTDIR. A failing compile or opt run, or a Data.xml that is not well-formed,
fails the whole run.
"""
import os
import subprocess
import sys

import check_nodes

SETS = ("test/Tapwright/e2e", "examples")
SUFFIXES = {".c": 0, ".cpp": 1, ".cc": 1, ".cxx": 1}
CFLAGS = ["-g", "-O0", "-emit-llvm", "-fno-discard-value-names"]


def sources(root):
    for folder in SETS:
        for top, dirs, files in os.walk(os.path.join(root, folder)):
            dirs[:] = sorted(d for d in dirs if d != "Inputs")
            for name in sorted(files):
                if os.path.splitext(name)[1] in SUFFIXES:
                    yield os.path.join(top, name)


def run(cmd, cwd=None):
    proc = subprocess.run(cmd, cwd=cwd, capture_output=True, text=True)
    if proc.returncode != 0:
        print("FAILED: %s\n%s" % (" ".join(cmd), proc.stderr))
        sys.exit(1)


def main(root, outdir, clang, clangxx, opt, plugin):
    count = 0
    for index, source in enumerate(sources(root)):
        work = os.path.join(outdir, "%d_%s" % (index, os.path.basename(source)))
        os.makedirs(work, exist_ok=True)
        compiler = clangxx if SUFFIXES[os.path.splitext(source)[1]] else clang
        bitcode = os.path.join(work, "module.bc")
        run([compiler] + CFLAGS + ["-I", os.path.dirname(source), "-c", source,
                                   "-o", bitcode])
        run(opt.split() + ["-load", plugin, "-CUGeneration", "-disable-output",
                           bitcode], cwd=work)
        data = os.path.join(work, "Data.xml")
        if os.path.exists(data) and check_nodes.main(data) != 0:
            print("FAILED: %s: malformed Data.xml" % source)
            return 1
        print("described %s" % os.path.relpath(source, root))
        count += 1
    print("%d programs described without error" % count)
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
