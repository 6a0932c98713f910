#!/bin/sh
# Runs every benchmark executable briefly, so the run shows each one works and prints its ratios.
dir="$1"
[ -d "$dir" ] || { echo "no benchmarks in $dir"; exit 0; }
status=0
for b in "$dir"/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  KELVO_BACKEND=headless "$b" --benchmark_min_time=0.05 || status=1
done
exit $status
