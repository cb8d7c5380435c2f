"""quorvex instantiate: instrument the unit instances named in a pair file.

    quorvex instantiate --pairs FILE [compile and link options] [-o DIR]
                        [--file-mapping FILE] SOURCE... [-- ARG...]

Compiles and joins the sources as `quorvex profile` does, runs the pass
CUInstantiation (Unitwatch.so) with the pair file, links the program with the
stand-in callback library libUnitwatchCallbacks.a (then the link options
given, as `quorvex profile` does) and runs it with ARG...
The stand-in writes one line per callback to "<executable>_unitwatch.txt"
beside the executable (in the output folder).

Positions in the pair file are file:line, the file ids those of the mapping:
the sources numbered from 1 in the order given, unless --file-mapping names
a mapping of your own.
"""
from pathlib import Path

from . import pipeline

CALLBACK_LIB = "lib/libUnitwatchCallbacks.a"


def main(argv):
    parser = pipeline.make_parser(
        "quorvex instantiate",
        "Instrument the calls and accesses listed in a pair file for the "
        "unit-instantiation callbacks, link the stand-in callback library, "
        "run the program and show where its callback log is.",
        "quorvex-instantiate")
    parser.add_argument("--pairs", required=True, metavar="FILE",
                        help="pair file: per line a function name, its call "
                             "positions and the dependences to watch")
    return pipeline.run_command(lambda: instantiate(pipeline.parse_args(parser, argv)))


def instantiate(opts):
    pairs = Path(opts.pairs)
    # The pass itself ends with status 0 when it cannot open the pair file,
    # which would pass for success here.
    if not pairs.is_file():
        raise pipeline.PipelineError("pair file not found: %s" % opts.pairs)
    callbacks = pipeline.built_file(CALLBACK_LIB, "stand-in callback library")

    out = pipeline.output_folder(opts.outdir)
    module = pipeline.build_module(opts.sources, out, opts.compile_flags)
    mapping = pipeline.file_mapping(opts.sources, out, opts.file_mapping)
    instrumented = out / "instantiated.bc"
    pipeline.run_opt(module, instrumented, ["Unitwatch.so"],
                     ["-CUInstantiation", "-input=%s" % pairs.resolve()], mapping)

    exe = pipeline.link_executable(instrumented, out / "program",
                                   [callbacks, "-lstdc++"] + opts.link_flags,
                                   pipeline.any_cxx(opts.sources))
    log = Path(str(exe.resolve()) + "_unitwatch.txt")
    if log.exists():
        log.unlink()
    try:
        pipeline.run_program(exe, opts.program_args)
    finally:
        report_log(log)
    return 0


def report_log(log):
    if not log.exists():
        # Nothing listed was reached and the module has no main.
        print("quorvex: the program made no callback; no log was written")
        return
    lines = log.read_text().splitlines()
    print("quorvex: %d callback(s) logged in %s" % (len(lines), log))
