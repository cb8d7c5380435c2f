#!/usr/bin/env bash
# Runtime benchmark: accesses per second end to end (finalisation included)
# and peak resident memory, at 2x10^7 and 2x10^8 accesses.
#  - default settings (3 workers): the throughput figure;
#  - one worker, which analyses slower than the program records: the bounded
#    chunk queues keep the peak flat while the access count grows tenfold;
#  - the exact shadow memory with 3 and with 8 workers, at 2x10^7 accesses
#    only (one hash table entry per address of the 64 MiB array, some
#    800 MiB): here the workers, not the program, set the pace, and eight of
#    them take less time than three.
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
for conf in "" "NUM_WORKERS=1" "USE_PERFECT=1" "USE_PERFECT=1 NUM_WORKERS=8"; do
  if [ -n "$conf" ]; then echo "$conf" | tr ' ' '\n' > "$work/qv.conf"; else rm -f "$work/qv.conf"; fi
  counts="20000000 200000000"
  case "$conf" in USE_PERFECT*) counts=20000000 ;; esac
  for n in $counts; do
    echo "== ${conf:-default settings}, $n accesses"
    "$work/qv_bench_access" "$n"
  done
done
