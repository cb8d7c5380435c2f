#!/usr/bin/env bash
# Runtime benchmark: accesses per second end to end (finalisation included)
# and peak resident memory, at 2x10^7 and 2x10^8 accesses.
#  - default settings (3 workers): the throughput figure;
#  - one worker, which analyses slower than the program records: the bounded
#    chunk queues keep the peak flat while the access count grows tenfold.
#   bench/runtime/run.sh [BUILD_DIR]     default: build
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-${QV_BUILD:-$root/build}}"
cmake --build "$build" --target qv_bench_access >/dev/null
# A directory of its own: qv.conf and the dependence file lie beside the
# executable.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$build/bin/qv_bench_access" "$work/"
for conf in "" "NUM_WORKERS=1"; do
  if [ -n "$conf" ]; then echo "$conf" > "$work/qv.conf"; else rm -f "$work/qv.conf"; fi
  for n in 20000000 200000000; do
    echo "== ${conf:-default settings}, $n accesses"
    "$work/qv_bench_access" "$n"
  done
done
