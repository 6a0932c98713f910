#!/usr/bin/env bash
# game_start_window_test.sh PROGRAM SOURCE_DIR LSAN_SUPPRESSIONS
# Runs the game start session on the sdl backend under a private Xvfb in a copy of the demo
# data set. Exit 77 (skipped) when Xvfb is not installed.
set -u

program=$1
source_dir=$2
suppressions=$3

command -v Xvfb >/dev/null 2>&1 || { echo "SKIP: Xvfb is not installed (package xvfb)"; exit 77; }

work=$(mktemp -d /tmp/kelvo-e2e-XXXXXX)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { echo "FAIL: Xvfb did not start"; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "FAIL: Xvfb gave no display number"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

mkdir "$work/game"
cp -r "$source_dir/scenarios/DATA1" "$work/game/DATA1"
cd "$work/game" &&
  KELVO_BACKEND=sdl \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
    LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0" \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    timeout 60 "$program" "$source_dir/tests/fixtures/golden/demo_start_view_objects.til"
status=$?
[ "$status" -eq 0 ] || { echo "FAIL: the session ended with status $status"; exit 1; }
echo "PASS: the demo's start map shows in a real window"
