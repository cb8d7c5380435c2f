#!/usr/bin/env python3
"""Profiles programs with the exact shadow memory and keeps their sorted
dependence files.

    profile_exact.py [--omit] ROOT BUILD OUT SOURCE...

Each SOURCE (relative to ROOT, optionally followed by ":" and the program's
arguments separated by ",") is profiled with `quorvex profile` of ROOT
and BUILD, with USE_PERFECT=1 in its qv.conf; OUT/<name>[-arg...][.omit].sorted gets
the lines of its dependence file in sorted order.
"""
import os
import subprocess
import sys
import tempfile


def main(argv):
    omit = argv[:1] == ["--omit"]
    if omit:
        argv = argv[1:]
    root, build, out, sources = argv[0], argv[1], argv[2], argv[3:]
    env = dict(os.environ, QV_BUILD=build)
    env.pop("QV_DEBUG", None)
    for spec in sources:
        source, _, arg_text = spec.partition(":")
        args = arg_text.split(",") if arg_text else []
        name = os.path.splitext(os.path.basename(source))[0]
        with tempfile.TemporaryDirectory() as work:
            with open(os.path.join(work, "qv.conf"), "w") as conf:
                conf.write("USE_PERFECT=1\n")
            cmd = [sys.executable, os.path.join(root, "tools", "quorvex.py"),
                   "profile"] + (["--omit"] if omit else []) + [
                   "-o", work, os.path.join(root, source)] + (
                   ["--"] + args if args else [])
            run = subprocess.run(cmd, env=env, stdin=subprocess.DEVNULL,
                                 stdout=subprocess.DEVNULL,
                                 stderr=subprocess.PIPE, text=True)
            if run.returncode != 0:
                sys.stderr.write(run.stderr)
                sys.stderr.write("%s: profiling failed\n" % spec)
                return 1
            with open(os.path.join(work, name + "_dep.txt")) as dep:
                lines = sorted(dep.read().splitlines(keepends=True))
        suffix = ".omit.sorted" if omit else ".sorted"
        with open(os.path.join(out, "-".join([name] + args) + suffix), "w") as sorted_file:
            sorted_file.writelines(lines)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
