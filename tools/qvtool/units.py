"""quorvex units: describe a program's functions as computational units.

    quorvex units [compile options] [-o DIR] [--file-mapping FILE] SOURCE...

Compiles (with the compile options of `quorvex profile`: -I, -D, -U,
-include, -std=, -f..., -m..., -W...) and joins the sources as `quorvex
profile` does, runs the pass CUGeneration (Unitforge.so) on the joined module
inside the output folder and leaves there:

    Data.xml               one <Nodes> block per analysed function
    OriginalVariables.txt  the sorted variable list, appended per function
    QV_CUIDCounter.txt     the next unit number, so that a later run continues

The pass appends to Data.xml and OriginalVariables.txt and continues the
counter, so a second run into the same folder adds to the files of the first.
"""
from . import pipeline

OUTPUT_FILES = ("Data.xml", "OriginalVariables.txt", "QV_CUIDCounter.txt")


def main(argv):
    parser = pipeline.make_parser(
        "quorvex units",
        "Describe the functions, loops and computational units of a C/C++ "
        "program in Data.xml, OriginalVariables.txt and QV_CUIDCounter.txt.",
        "quorvex-units", links=False)
    return pipeline.run_command(lambda: describe(pipeline.parse_args(parser, argv)))


def describe(opts):
    out = pipeline.output_folder(opts.outdir)
    existing = [name for name in OUTPUT_FILES[:2] if (out / name).exists()]

    module = pipeline.build_module(opts.sources, out, opts.compile_flags)
    mapping = pipeline.file_mapping(opts.sources, out, opts.file_mapping)
    # The pass writes its files into the working directory.
    pipeline.run_opt(module, out / "units.bc", ["Unitforge.so"],
                     ["-CUGeneration"], mapping, cwd=out)

    data = out / "Data.xml"
    if not data.exists():
        raise pipeline.PipelineError(
            "CUGeneration analysed no function: %s was not written" % data)
    blocks = data.read_text().count("<Nodes>")
    if existing:
        print("quorvex: appended to the existing %s" % " and ".join(existing))
    print("quorvex: %d function block(s) in %s" % (blocks, data))
    for name in OUTPUT_FILES[1:]:
        print("quorvex: %s" % (out / name))
    return 0
