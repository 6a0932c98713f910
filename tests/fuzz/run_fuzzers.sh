#!/bin/sh
# run_fuzzers.sh TARGET_DIR [SECONDS] [STATE_DIR]
# Runs every fuzz target of TARGET_DIR for a bounded time, in parallel. Each starts from its
# seed corpus (tests/fuzz/corpus/NAME, only read) and from the corpus it grew in earlier runs
# on this machine (STATE_DIR/corpus/NAME, where new inputs go). An input that makes a target
# fail is kept in STATE_DIR/findings/NAME/ and named; the target's log is STATE_DIR/logs/NAME.log.
# STATE_DIR is the fuzz build tree (TARGET_DIR/../..) unless given. Exit 1 when a target failed.
# Each target works in a directory of its own under /dev/shm (else STATE_DIR), removed at the end.
dir="$(cd "$1" 2>/dev/null && pwd)"; seconds="${2:-30}"
here="$(cd "$(dirname "$0")" && pwd)"
[ -d "$dir" ] || { echo "no fuzz targets in $1"; exit 0; }
state="${3:-$dir/../..}"
mkdir -p "$state" && state="$(cd "$state" && pwd)" || exit 1
# The targets write their input files into the working directory: each gets a scratch one, on
# a memory file system where there is one (a file closed on disk costs more than most inputs).
base="$state"
[ -d /dev/shm ] && [ -w /dev/shm ] && base=/dev/shm
scratch="$(mktemp -d "$base/kelvo-fuzz-XXXXXX")" || exit 1
trap 'rm -rf "$scratch"' EXIT
export KELVO_BACKEND=headless
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
# At most as many targets at once as the machine has cores: every target gets its time in full
# and the memory of all of them at once stays bounded.
slots="$(nproc 2>/dev/null || echo 4)"
status=0
pids=""
running=0
for f in "$dir"/fuzz_*; do
  [ -x "$f" ] || continue
  name="$(basename "$f")"
  corpus="$state/corpus/$name"; findings="$state/findings/$name"; log="$state/logs/$name.log"
  mkdir -p "$corpus" "$findings" "$state/logs" "$scratch/$name"
  seeds=""
  [ -d "$here/corpus/$name" ] && seeds="$here/corpus/$name"
  # A target's own words, where it has them.
  words=""
  [ -f "$here/$name.dict" ] && words="-dict=$here/$name.dict"
  (
    cd "$scratch/$name" || exit 1
    # Findings of this run only: earlier ones stay, but do not name this run's failure.
    touch "$scratch/$name.start"
    if "$f" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 $words \
        -artifact_prefix="$findings/" "$corpus" $seeds > "$log" 2>&1; then
      rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")"
      echo "fuzz $name: clean (${rate:-?} inputs a second)"
    else
      kept="$(find "$findings" -type f -newer "$scratch/$name.start" | sort | tr '\n' ' ' | sed 's/ $//')"
      echo "fuzz $name: FAILED; input kept: ${kept:-none (see the log)}; log: $log"
      tail -50 "$log"
      exit 1
    fi
  ) &
  pids="$pids $!"
  running=$((running + 1))
  if [ "$running" -ge "$slots" ]; then
    for p in $pids; do wait "$p" || status=1; done
    pids=""
    running=0
  fi
done
for p in $pids; do wait "$p" || status=1; done
exit $status
