"""Steps shared by the quorvex commands: compile, join, map files, run opt,
link and run.

Every step raises PipelineError with a message naming what failed; commands
catch it in `run_command`, print "quorvex: error: ..." and return status 1, so
a half-done run is never reported as a success.

Typical use (see profile.py):

    opts = parse_args(parser, argv)          # parser from make_parser()
    bitcode = build_module(opts.sources, out, opts.compile_flags)
    mapping = file_mapping(opts.sources, out, opts.file_mapping)
    run_opt(bitcode, out / "x.bc", ["Tapwright.so"], ["-Quorvex"], mapping)
    exe = link_executable(out / "x.bc", out / "prog",
                          [probelib()] + RT_LIBS + opts.link_flags,
                          any_cxx(opts.sources))
    run_program(exe, opts.program_args)
"""
import argparse
import errno
import os
import subprocess
import sys
import tempfile
import textwrap
from pathlib import Path

# Flags with which every source is compiled to bitcode. They follow the user's
# compile flags, so that they win over any flag that contradicts them.
CFLAGS = ["-g", "-O0", "-emit-llvm", "-fno-discard-value-names"]
CXX_SUFFIXES = {".cpp", ".cc", ".cxx", ".c++", ".C", ".cp"}
C_SUFFIXES = {".c"}
# Libraries an instrumented program needs besides Probelib.
RT_LIBS = ["-lpthread", "-lstdc++"]
LLVM_BIN = Path(os.environ.get("QV_LLVM_BIN", "/usr/lib/llvm-14/bin"))


class PipelineError(Exception):
    """A step failed; the message says which and why."""


def qv_root():
    """Source root: $QV_ROOT, else the checkout holding this file."""
    return Path(os.environ.get("QV_ROOT") or Path(__file__).resolve().parents[2])


def qv_build():
    """Build root: $QV_BUILD, else <root>/build."""
    return Path(os.environ.get("QV_BUILD") or qv_root() / "build")


def llvm_tool(name):
    """Path of an LLVM 14 tool (clang, clang++, opt, llvm-link)."""
    path = LLVM_BIN / name
    if not path.is_file():
        raise PipelineError("%s not found at %s (is LLVM 14 installed?)" % (name, path))
    return path


def built_file(relpath, what=None):
    """A file of the build tree, e.g. built_file("lib/Tapwright.so")."""
    path = qv_build() / relpath
    if not path.is_file():
        raise PipelineError("%s is not built: %s is missing (run ./quorvex build)"
                            % (what or Path(relpath).name, path))
    return path


def plugin(name):
    """Path of a pass plug-in in <build>/lib, e.g. plugin("Tapwright.so")."""
    return built_file(Path("lib") / name, "plug-in " + name)


def probelib():
    """Path of the runtime library libProbelib.a."""
    return built_file("lib/libProbelib.a", "runtime library Probelib")


def output_folder(outdir):
    """The output folder outdir, resolved and created; raises PipelineError
    when it cannot be created or written."""
    path = Path(outdir).resolve()
    try:
        path.mkdir(parents=True, exist_ok=True)
        # An existing folder passes mkdir; only a write shows it can be used.
        tempfile.TemporaryFile(dir=path).close()
    except FileExistsError:
        raise PipelineError("cannot use %s as the output folder: %s"
                            % (outdir, os.strerror(errno.ENOTDIR)))
    except OSError as err:
        raise PipelineError("cannot use %s as the output folder: %s"
                            % (outdir, err.strerror or err))
    return path


def is_cxx(source):
    return Path(source).suffix in CXX_SUFFIXES


def any_cxx(sources):
    return any(is_cxx(s) for s in sources)


def run(cmd, what, cwd=None, capture=True):
    """Runs cmd; raises PipelineError with its error output when it fails.

    Returns the CompletedProcess (stdout and stderr captured when capture).
    """
    cmd = [str(c) for c in cmd]
    if not capture:
        sys.stdout.flush()
    try:
        proc = subprocess.run(cmd, cwd=cwd, capture_output=capture, text=True)
    except OSError as err:
        raise PipelineError("%s: cannot run %s: %s" % (what, cmd[0], err))
    if proc.returncode != 0:
        detail = (proc.stderr or "").strip() if capture else ""
        raise PipelineError("%s failed (exit status %d)%s"
                            % (what, proc.returncode, ":\n" + detail if detail else ""))
    if capture and proc.stderr:
        sys.stderr.write(proc.stderr)
    return proc


def check_sources(sources):
    """Resolved paths of the sources; each must exist and be C or C++."""
    if not sources:
        raise PipelineError("no source file given")
    resolved = []
    for source in sources:
        path = Path(source)
        if not path.is_file():
            raise PipelineError("source file not found: %s" % source)
        if path.suffix not in CXX_SUFFIXES | C_SUFFIXES:
            raise PipelineError("not a C or C++ source: %s" % source)
        resolved.append(path.resolve())
    return resolved


def compile_sources(sources, outdir, compile_flags=()):
    """Compiles each source to bitcode in outdir with the user's compile_flags
    (see parse_args); returns the .bc paths.

    Each source is compiled from its own folder under its bare file name, so
    its debug information names the folder and the file separately and the
    pair resolves to the path that the file-id mapping lists.
    """
    outdir = Path(outdir)
    outdir.mkdir(parents=True, exist_ok=True)
    outputs = []
    for index, source in enumerate(check_sources(sources)):
        compiler = llvm_tool("clang++" if is_cxx(source) else "clang")
        out = (outdir / ("%d_%s.bc" % (index + 1, source.stem))).resolve()
        run([compiler] + list(compile_flags) + CFLAGS + ["-c", source.name, "-o", out],
            "compiling %s" % source, cwd=source.parent)
        outputs.append(out)
    return outputs


def link_modules(bitcodes, output):
    """Joins bitcode modules into one with llvm-link."""
    run([llvm_tool("llvm-link")] + list(bitcodes) + ["-o", output],
        "joining the modules with llvm-link")
    return Path(output)


def build_module(sources, outdir, compile_flags=(), name="program.bc"):
    """Compiles the sources and joins them into outdir/name."""
    bitcodes = compile_sources(sources, Path(outdir) / "bitcode", compile_flags)
    return link_modules(bitcodes, Path(outdir) / name)


def write_file_mapping(sources, path):
    """Writes "id<TAB>absolute resolved path" lines, ids from 1, in source order."""
    lines = ["%d\t%s\n" % (i + 1, p) for i, p in enumerate(check_sources(sources))]
    Path(path).write_text("".join(lines))
    return Path(path)


def file_mapping(sources, outdir, user_mapping=None):
    """The user's mapping file when given (it must exist), else a new
    outdir/FileMapping.txt for the sources."""
    if user_mapping:
        path = Path(user_mapping)
        if not path.is_file():
            raise PipelineError("file mapping not found: %s" % user_mapping)
        return path.resolve()
    return write_file_mapping(sources, Path(outdir) / "FileMapping.txt")


def run_opt(input_bc, output_bc, plugins, pass_args, mapping=None, cwd=None):
    """Runs `opt -enable-new-pm=0` with the plug-ins (names in <build>/lib or
    paths) and pass arguments; -fm-path=mapping when a mapping is given.
    Returns the CompletedProcess (the passes' messages are on its stderr,
    which is also echoed)."""
    cmd = [llvm_tool("opt"), "-enable-new-pm=0"]
    for p in plugins:
        cmd += ["-load", p if os.sep in str(p) else plugin(p)]
    if mapping:
        cmd.append("-fm-path=%s" % Path(mapping).resolve())
    cmd += list(pass_args) + [input_bc, "-o", output_bc]
    return run(cmd, "opt %s" % " ".join(pass_args), cwd=cwd)


def link_executable(module, output, libs=(), cxx=False, extra_flags=()):
    """Compiles and links a module into an executable with libs (paths, -l,
    -L and -Wl, flags, in link order); as C++ when cxx, so the C++ runtime is
    linked. The linker's messages are shown as it writes them, before the
    error that a failed link raises."""
    compiler = llvm_tool("clang++" if cxx else "clang")
    run([compiler, "-g", "-O0"] + list(extra_flags) + [module, "-o", output] + list(libs),
        "linking %s" % Path(output).name, capture=False)
    return Path(output)


def run_program(exe, args=(), cwd=None, check=True):
    """Runs the program with its own output passed through; with check,
    raises when it does not end with status 0. Returns the CompletedProcess."""
    sys.stdout.flush()
    proc = subprocess.run([str(exe)] + [str(a) for a in args], cwd=cwd)
    if check and proc.returncode != 0:
        raise PipelineError(program_status(exe, proc.returncode))
    return proc


def program_status(exe, returncode):
    """Text for a program that did not end with status 0."""
    if returncode < 0:
        return "%s was killed by signal %d" % (exe, -returncode)
    return "%s ended with status %d" % (exe, returncode)


# Compiler and linker options taken as clang takes them: (form shown in the
# help, what it does, whether it is a link option).
BUILD_OPTIONS = [
    ("-I DIR", "add DIR to the include path", False),
    ("-D NAME[=VALUE]", "define a preprocessor macro", False),
    ("-U NAME", "undefine a preprocessor macro", False),
    ("-include FILE", "include FILE before the first line of each source", False),
    ("-std=STD", "language standard (c99, gnu11, c++17, ...)", False),
    ("-f... -m... -W...", "further compiler options", False),
    ("-l LIB", "link the library LIB", True),
    ("-L DIR", "search DIR for libraries", True),
    ("-Wl,OPTION,...", "pass options to the linker", True),
]
# Options whose value may be joined (-lm) or the next argument (-l m).
COMPILE_VALUE_OPTIONS = ("-I", "-D", "-U", "-include")
LINK_VALUE_OPTIONS = ("-l", "-L")


def build_options_help(links=True):
    """The help text of the compile options, and of the link options when
    links."""
    rows = [(form, text) for form, text, is_link in BUILD_OPTIONS if links or not is_link]
    lines = ["%s options, as clang takes them:" % ("compile and link" if links else "compile")]
    lines += ["  %-20s %s" % row for row in rows]
    note = ("Compile options go to every compile step in the order given%s. "
            "An option's value may be joined to it or follow it (%s). "
            "-O1 and above, -flto and -emit-llvm are refused: the passes need "
            "the sources compiled with %s."
            % ("; link options go to the link in the order given, after the "
               "instrumented program and the runtime" if links else "",
               "-lm, -l m" if links else "-DN=1, -D N=1", " ".join(CFLAGS)))
    return "\n".join(lines) + "\n\n" + textwrap.fill(note, 79, break_on_hyphens=False) + "\n"


def refused_option(arg):
    """True for compiler options that change the code the passes see or the
    form in which it reaches them."""
    if arg.startswith("-O"):
        return arg != "-O0"
    return arg == "-emit-llvm" or arg.startswith("-flto")


def take_build_options(parser, argv, links):
    """Takes the compile (and, when links, link) options out of argv.

    Returns (rest, compile_flags, link_flags), the flags in the order given,
    -I directories and existing -include files made absolute, since every
    source compiles in its own folder. Raises PipelineError for a refused
    option."""
    rest, compile_flags, link_flags = [], [], []
    value_options = COMPILE_VALUE_OPTIONS + (LINK_VALUE_OPTIONS if links else ())
    args = iter(argv)
    for arg in args:
        if refused_option(arg):
            raise PipelineError("%s cannot be used: quorvex compiles the sources "
                                "with %s, the form its passes need"
                                % (arg, " ".join(CFLAGS)))
        option = next((o for o in value_options if arg.startswith(o)), None)
        if option:
            value = arg[len(option):] or next(args, None)
            if value is None:
                parser.error("argument %s: expected one argument" % option)
            if option == "-I":
                compile_flags.append("-I" + str(Path(value).resolve()))
            elif option == "-include":
                if Path(value).is_file():
                    value = str(Path(value).resolve())
                compile_flags += ["-include", value]
            elif option in LINK_VALUE_OPTIONS:
                link_flags.append(option + value)
            else:
                compile_flags.append(option + value)
        elif arg.startswith("-Wl,"):
            # A command that does not link leaves it to the parser, which refuses it.
            (link_flags if links else rest).append(arg)
        elif (arg == "-O0" or arg.startswith("-std=")
              or (arg[:2] in ("-f", "-m", "-W") and len(arg) > 2)):
            compile_flags.append(arg)
        else:
            rest.append(arg)
    return rest, compile_flags, link_flags


def make_parser(prog, description, default_outdir, links=True):
    """Argument parser with the options every command shares: SOURCE..., the
    compile options (and the link options when links), -o DIR and
    --file-mapping FILE. parse_args takes the compile and link options and
    the program arguments after "--" out before the parser sees the rest;
    the parser only shows the compile and link options in its help."""
    parser = argparse.ArgumentParser(
        prog=prog, description=textwrap.fill(description, 79),
        epilog=build_options_help(links),
        formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.links = links
    parser.add_argument("sources", nargs="*", metavar="SOURCE",
                        help="C or C++ source files of the program")
    parser.add_argument("-o", dest="outdir", default=default_outdir, metavar="DIR",
                        help="output folder (default: %(default)s)")
    parser.add_argument("--file-mapping", metavar="FILE",
                        help="use this file-id mapping (lines: id TAB absolute path) "
                             "instead of numbering the sources from 1")
    return parser


def parse_args(parser, argv):
    """Parses argv. Everything after the first "--" goes to .program_args;
    the compile options go to .compile_flags and the link options to
    .link_flags (see take_build_options); sources and options may come in
    any order. Raises PipelineError for a refused option."""
    argv = list(argv)
    program_args = []
    if "--" in argv:
        cut = argv.index("--")
        argv, program_args = argv[:cut], argv[cut + 1:]
    rest, compile_flags, link_flags = take_build_options(parser, argv, parser.links)
    opts = parser.parse_intermixed_args(rest)
    opts.program_args = program_args
    opts.compile_flags = compile_flags
    opts.link_flags = link_flags
    if not opts.sources:
        parser.error("no source file given")
    return opts


def run_command(body):
    """Calls body(); turns a PipelineError into a message and status 1."""
    try:
        return body()
    except PipelineError as err:
        sys.stdout.flush()
        sys.stderr.write("quorvex: error: %s\n" % err)
        return 1
