#!/usr/bin/env bash
# The whole of `make test`: the package check, the three builds, the tests, the fuzz targets
# and the benchmarks, each phase a target of the Makefile, then the time of every phase.
# The fuzz and Release trees build one after the other beside the sanitizer build, the tests
# and the fuzzing, at the lowest priority, on the cores those leave idle; the output of each
# shows when it is done. The benchmarks run last and alone: each reports ratios measured
# within one run, and a load beside them would move one side of a pair more than the other.
set -u
make_="${MAKE:-make} --no-print-directory"
logs=build/logs
mkdir -p "$logs" || exit 1

now() { date +%s.%N; }
run_start=$(now)
phases=()  # "name|start|end|note", in the order they ended

record() {  # NAME START END [NOTE]
  phases+=("$1|$2|$3|${4:-}")
}

print_times() {
  local end row name start stop note
  end=$(now)
  echo
  echo "== phase times (seconds; start and end from the start of the run)"
  printf '%-18s %7s %7s %7s\n' phase start end time
  for row in "${phases[@]}"; do
    IFS='|' read -r name start stop note <<< "$row"
    awk -v n="$name" -v a="$start" -v b="$stop" -v o="$run_start" -v note="$note" \
      'BEGIN { printf "%-18s %7.1f %7.1f %7.1f  %s\n", n, a - o, b - o, b - a, note }'
  done
  awk -v o="$run_start" -v e="$end" 'BEGIN { printf "%-18s %23.1f\n", "total", e - o }'
}

# A phase in the foreground: its name, then the make target. The run stops at a failure.
phase() {  # NAME TARGET
  local start status
  start=$(now)
  $make_ "$2"
  status=$?
  record "$1" "$start" "$(now)" "$([ $status -eq 0 ] || echo FAILED)"
  [ $status -eq 0 ] || exit $status
}

# The builds beside the foreground, one after the other, each into its log beside which it
# writes when it started and ended (whole, so that no half-written line is read). A session
# of their own, so that an early end stops them.
background_pid=""
start_builds() {  # TARGET...
  local target
  for target in "$@"; do
    rm -f "$logs/$target.log" "$logs/$target.times"
  done
  setsid nice -n 19 bash -c '
    logs=$1; make_=$2; shift 2
    for target in "$@"; do
      start=$(date +%s.%N)
      $make_ "$target" > "$logs/$target.log" 2>&1
      status=$?
      echo "$start $(date +%s.%N) $status" > "$logs/$target.times.new"
      mv "$logs/$target.times.new" "$logs/$target.times"
      [ $status -eq 0 ] || exit $status
    done' bash "$logs" "$make_" "$@" &
  background_pid=$!
}
stop_builds() {
  [ -n "$background_pid" ] && kill -TERM -- "-$background_pid" 2> /dev/null
  background_pid=""
}

# Waits for the background build of TARGET and shows its output; NAME names it in the times.
finish_build() {  # NAME TARGET
  local start stop status
  while [ ! -f "$logs/$2.times" ] && kill -0 "$background_pid" 2> /dev/null; do
    sleep 0.2
  done
  read -r start stop status < "$logs/$2.times" 2> /dev/null || { start=$run_start; stop=$(now); status=1; }
  echo "== $1 (built beside the phases before, at the lowest priority)"
  cat "$logs/$2.log"
  record "$1" "$start" "$stop" "beside the others$([ "$status" -eq 0 ] || echo ", FAILED")"
  [ "$status" -eq 0 ] || exit 1
}

trap 'stop_builds; print_times' EXIT
trap 'exit 130' INT TERM

phase packages deps
start_builds build-fuzz build-bench
phase "sanitizer build" build-asan
phase tests run-tests
finish_build "fuzz build" build-fuzz
phase fuzzing run-fuzz
finish_build "release build" build-bench
background_pid=""
phase benchmarks run-bench
