#!/usr/bin/env bash
# Runtime benchmark: throughput end to end (finalisation included) and peak
# memory, at 2x10^7 and 2x10^8 accesses. With bounded chunk queues the peak
# must stay flat while the access count grows tenfold.
#   bench/runtime/run.sh [BUILD_DIR]     default: build
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-${QV_BUILD:-$root/build}}"
cmake --build "$build" --target qv_bench_access >/dev/null
bench="$build/bin/qv_bench_access"
rm -f "$build/bin/qv.conf" # default settings
for n in 20000000 200000000; do
  echo "== $n accesses"
  "$bench" "$n"
done
