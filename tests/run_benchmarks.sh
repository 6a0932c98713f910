#!/bin/sh
# Runs every benchmark executable briefly, so the run shows each one works and prints its ratios.
# No benchmark to run is a failure: a build that made none must not pass for one that ran them.
dir="$1"
[ -d "$dir" ] || { echo "no benchmarks in $dir"; exit 1; }
status=0
ran=0
for b in "$dir"/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  KELVO_BACKEND=headless "$b" --benchmark_min_time=0.05 || status=1
  ran=$((ran + 1))
done
[ "$ran" -gt 0 ] || { echo "no benchmarks in $dir"; exit 1; }
exit $status
