#!/usr/bin/env bash
# real_window_test.sh LAUNCHER XWD_CHECK LSAN_SUPPRESSIONS
# Starts the launcher on the sdl backend under a private Xvfb, checks that its window
# shows something, presses Q then Y (quit, yes) and expects the program to end with status 0.
# Exit 77 (skipped) when the X tools are not installed.
set -u

launcher=$1
checker=$2
suppressions=$3
wait_seconds=${KELVO_E2E_TIMEOUT:-30}

for tool in Xvfb xdotool xwd; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (packages xvfb, xdotool, x11-apps)"
    exit 77
  fi
done

work=$(mktemp -d /tmp/kelvo-e2e-XXXXXX)
xvfb_pid=
app_pid=

cleanup() {
  [ -n "$app_pid" ] && kill -9 "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  for log in "$work"/xvfb.log "$work"/app.log; do
    [ -s "$log" ] && { echo "--- $(basename "$log")"; tail -n 40 "$log"; }
  done
  exit 1
}

# Xvfb picks a free display number itself and writes it to the descriptor given.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -n 1 "$work/display")"

mkdir -p "$work/game/DATA1"
# A main.cfg that sets nothing: no configuration error waits for a key before the menu.
: >"$work/game/DATA1/main.cfg"
(
  cd "$work/game" &&
    KELVO_BACKEND=sdl \
      ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
      LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0" \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      exec "$launcher"
) >"$work/app.log" 2>&1 &
app_pid=$!

# Short synced searches, so that a program that dies before its window shows fails at once.
window=
for _ in $(seq $((wait_seconds * 2))); do
  window=$(timeout 0.5 xdotool search --sync --name "Kelvo" 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended before its window showed"
done
[ -n "$window" ] || fail "no window named Kelvo within ${wait_seconds}s"

# The first frame is presented once the program waits for input: look until it shows.
shown=
for _ in $(seq 50); do
  if xwd -silent -id "$window" >"$work/shot.xwd" 2>>"$work/xvfb.log" && "$checker" "$work/shot.xwd"; then
    shown=1
    break
  fi
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended before drawing"
  sleep 0.2
done
[ -n "$shown" ] || fail "the window stayed blank"

timeout 10 xdotool windowfocus --sync "$window" || fail "could not focus the window"
xdotool key q && sleep 0.5 && xdotool key y || fail "could not send Q and Y"

for _ in $(seq $((wait_seconds * 10))); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
  fail "the program did not end within ${wait_seconds}s of Q and Y"
fi
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: window drawn, Q and Y ended the program with status 0"
