#!/usr/bin/env bash
# no_display_test.sh LAUNCHER LSAN_SUPPRESSIONS
# Starts the launcher on the sdl backend with no display at all: it must say it could not
# create its window and end at once with a non-zero status, never wait for keys.
# Exit 77 (skipped) where a direct-rendering device could serve as a display.
set -u

launcher=$1
suppressions=$2

if [ -e /dev/dri ]; then
  echo "SKIP: a direct-rendering device is present"
  exit 77
fi

work=$(mktemp -d /tmp/kelvo-nodisplay-XXXXXX)
trap 'rm -rf "$work"' EXIT

(
  cd "$work" &&
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER KELVO_BACKEND=sdl \
      ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
      LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0" \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      timeout 30 "$launcher"
) >"$work/app.log" 2>&1
status=$?

fail() {
  echo "FAIL: $*"
  echo "--- app.log"
  tail -n 40 "$work/app.log"
  exit 1
}

[ "$status" -eq 124 ] && fail "the program was still running after 30s"
[ "$status" -eq 0 ] && fail "the program ended with status 0"
grep -q "ERROR: Could not create main window" "$work/app.log" || fail "no message about the window"
grep -q "ERROR: AddressSanitizer\|runtime error:" "$work/app.log" && fail "sanitizer report"
echo "PASS: no display gives the window message and status $status"
exit 0
