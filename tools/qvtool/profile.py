"""quorvex profile: profile the data dependences of a C/C++ program.

    ./quorvex profile [options] SOURCE... [-- ARG...]

Compiles the sources to bitcode with the compile options given (-I, -D, -U,
-include, -std=, -f..., -m..., -W...), joins them, instruments the module with
the Quorvex pass (and the omission pass Trimwell with --omit), links it with
Probelib and then the link options given (-l, -L, -Wl,...), runs it with
ARG... and prints the path of the dependence file, which lies beside the
executable in the output folder.
"""
from pathlib import Path

from . import pipeline

DEFAULT_OUTDIR = "quorvex-out"
END_LINE = " END program"


def make_parser():
    parser = pipeline.make_parser(
        "quorvex profile",
        "Profile the data dependences of a C/C++ program. Arguments after "
        "'--' are passed to the program. The output folder receives the "
        "bitcode, the file-id mapping, the instrumented program and its "
        "dependence file (<program>_dep.txt).",
        DEFAULT_OUTDIR)
    parser.add_argument("--omit", action="store_true",
                        help="also run the omission pass (Trimwell.so), which drops the "
                             "access calls of locals whose dependences it derives itself")
    return parser


def instrument(module, output, mapping, omit=False):
    """Runs the instrumentation pass (then Trimwell when omit) over module."""
    plugins = ["Tapwright.so"] + (["Trimwell.so"] if omit else [])
    passes = ["-Quorvex"] + (["-trimwell"] if omit else [])
    return pipeline.run_opt(module, output, plugins, passes, mapping)


def build_profiled(opts, outdir):
    """Builds the instrumented executable in outdir; returns its path."""
    sources = opts.sources
    module = pipeline.build_module(sources, outdir, opts.compile_flags)
    mapping = pipeline.file_mapping(sources, outdir, opts.file_mapping)
    instrumented = outdir / "program.inst.bc"
    instrument(module, instrumented, mapping, opts.omit)
    # The executable is named after the first source.
    exe = outdir / Path(sources[0]).stem
    return pipeline.link_executable(
        instrumented, exe, [pipeline.probelib()] + pipeline.RT_LIBS + opts.link_flags,
        pipeline.any_cxx(sources))


def dependence_file(exe):
    return Path(str(exe) + "_dep.txt")


def profile(opts):
    """Builds and runs the profiled program and prints the path of its
    dependence file; returns that path. Raises PipelineError when the run
    fails or does not complete the file."""
    outdir = pipeline.output_folder(opts.outdir)
    exe = build_profiled(opts, outdir)
    deps = dependence_file(exe)
    # A file left by an earlier run must not pass for this run's result.
    if deps.exists():
        deps.unlink()
    proc = pipeline.run_program(exe, opts.program_args, check=False)
    complete = deps.is_file() and END_LINE in deps.read_text(errors="replace")
    # A program that fails after finishing its profile (exit(1), a non-zero
    # return from main) still leaves a complete file: show it, but do not
    # call the run a success.
    if complete:
        print("Dependence file: %s" % deps)
    if proc.returncode != 0:
        raise pipeline.PipelineError(pipeline.program_status(exe, proc.returncode))
    if not complete:
        raise pipeline.PipelineError(
            "the program ended without completing its dependence file %s" % deps)
    return deps


def main(argv):
    def body():
        profile(pipeline.parse_args(make_parser(), argv))
        return 0

    return pipeline.run_command(body)
