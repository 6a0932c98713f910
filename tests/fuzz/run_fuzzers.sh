#!/bin/sh
# Runs every fuzz target for a bounded time, in parallel, each from its seed corpus
# (tests/fuzz/corpus/NAME) copied into a scratch directory.
dir="$(cd "$1" 2>/dev/null && pwd)"; seconds="${2:-30}"
here="$(cd "$(dirname "$0")" && pwd)"
[ -d "$dir" ] || { echo "no fuzz targets in $dir"; exit 0; }
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
pids=""
for f in "$dir"/fuzz_*; do
  [ -x "$f" ] || continue
  name="$(basename "$f")"
  mkdir -p "$scratch/$name/corpus" "$scratch/$name/work"
  [ -d "$here/corpus/$name" ] && cp -r "$here/corpus/$name/." "$scratch/$name/corpus/"
  ( cd "$scratch/$name/work" && KELVO_BACKEND=headless "$f" -max_total_time="$seconds" \
      -rss_limit_mb=2048 -print_final_stats=0 "$scratch/$name/corpus" > "$scratch/$name.log" 2>&1 \
      && echo "fuzz $name: clean" || { echo "fuzz $name: FAILED"; tail -50 "$scratch/$name.log"; exit 1; } ) &
  pids="$pids $!"
done
status=0
for p in $pids; do wait "$p" || status=1; done
exit $status
