#!/usr/bin/env bash
# Bookkeeping benchmark: 10^7 loop instances of 10 iterations and 10^7
# function calls, default settings; prints the cost per call.
#   bench/bookkeeping/run.sh [BUILD_DIR]     default: build
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-${QV_BUILD:-$root/build}}"
cmake --build "$build" --target qv_bench_bookkeeping >/dev/null
rm -f "$build/bin/qv.conf" # default settings
"$build/bin/qv_bench_bookkeeping" 10000000 10000000
cat "$build/bin/qv_bench_bookkeeping_dep.txt"
