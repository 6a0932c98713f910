# Sourced by the end-to-end scripts that run the launcher on the headless backend in a scratch
# game directory. Needs launcher, suppressions and work; gives failed, fail WHAT and
# run SCRIPT, which sets status and leaves the program's output in $work/app.log.
failed=0
fail() {
  echo "FAIL: $*"
  echo "--- app.log"
  tail -n 20 "$work/app.log"
  failed=1
}

run() {
  (
    cd "$work" &&
      env KELVO_BACKEND=headless KELVO_SCRIPT="$1" \
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
        LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0" \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        timeout 120 "$launcher"
  ) >"$work/app.log" 2>&1
  status=$?
}

# For sessions about something else near the start: the template character (DATA1/pc.dat of
# the scratch copy) has heard the first howl (flag 32), so no wolf comes of it and the game's
# draws are those of a demo without it.
hear_the_first_howl() {
  sed -i 's/^FLAGS: 256; 2 1$/FLAGS: 256; 2 1; 32 1/' "$work/DATA1/pc.dat"
  grep -qx 'FLAGS: 256; 2 1; 32 1' "$work/DATA1/pc.dat" || fail "the template's flags changed"
}
