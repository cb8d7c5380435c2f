# lit configuration of the Quorvex suite.
import os
import lit.formats

config.name = "Quorvex"
config.test_format = lit.formats.ShTest(execute_external=False)
config.suffixes = [".c", ".cpp", ".ll", ".test"]
config.excludes = ["Inputs"]
config.test_source_root = os.path.dirname(__file__)
config.test_exec_root = os.path.join(config.qv_obj_root, "test")

tools = config.llvm_tools_dir
lib = os.path.join(config.qv_obj_root, "lib")
bin_dir = os.path.join(config.qv_obj_root, "bin")

config.environment["PATH"] = os.pathsep.join(
    [tools, bin_dir, config.environment.get("PATH", os.environ.get("PATH", ""))])
# Runtime diagnostics must not depend on the caller's environment.
for var in ("QV_DEBUG",):
    config.environment.pop(var, None)

san = ["-fsanitize=" + config.qv_sanitizer, "-g"] if config.qv_sanitizer else []
cflags = "-g -O0 -emit-llvm -fno-discard-value-names"
rt_link = " ".join([os.path.join(lib, "libProbelib.a"), "-lpthread", "-lstdc++"] + san)

config.substitutions += [
    ("%clangxx", os.path.join(tools, "clang++")),
    ("%clang", os.path.join(tools, "clang")),
    ("%cflags", cflags),
    ("%opt", os.path.join(tools, "opt") + " -enable-new-pm=0"),
    ("%llvm_link", os.path.join(tools, "llvm-link")),
    ("%tapwright", os.path.join(lib, "Tapwright.so")),
    ("%unitforge", os.path.join(lib, "Unitforge.so")),
    ("%trimwell", os.path.join(lib, "Trimwell.so")),
    ("%unitwatch", os.path.join(lib, "Unitwatch.so")),
    ("%helpkit", os.path.join(lib, "libHelpkit.so")),
    ("%probelib", os.path.join(lib, "libProbelib.a")),
    ("%rtlink", rt_link),
    ("%sanflags", " ".join(san)),
    ("%rtinclude", os.path.join(config.qv_src_root, "rtlib")),
    ("%qvinclude", os.path.join(config.qv_src_root, "include")),
    ("%qvroot", config.qv_src_root),
    ("%qvbuild", config.qv_obj_root),
    ("%qvbin", bin_dir),
    ("%python", "python3"),
]
if config.qv_sanitizer:
    config.available_features.add(config.qv_sanitizer + "-sanitizer")
    # Any sanitizer report fails the run.
    config.environment["TSAN_OPTIONS"] = "halt_on_error=1 exitcode=66"
    config.environment["ASAN_OPTIONS"] = "halt_on_error=1"
