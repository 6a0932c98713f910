#!/usr/bin/env bash
# headless_config_error_test.sh LAUNCHER LSAN_SUPPRESSIONS
# A headless session as a player would run it: a main.cfg with a refused value shows its
# refusal line on the screen, waiting for a key, before the main menu covers it.
set -u

launcher=$1
suppressions=$2

work=$(mktemp -d /tmp/kelvo-headless-cfg-XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/DATA1"
printf 'TITLE: Refusal Vale\nSCALE: 2147483647\n' >"$work/DATA1/main.cfg"
cat >"$work/session.txt" <<'SCRIPT'
dump before.txt
key SPACE
dump menu.txt
key Q
key Y
SCRIPT

(
  cd "$work" &&
    KELVO_BACKEND=headless KELVO_SCRIPT=session.txt \
      ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
      LSAN_OPTIONS="suppressions=$suppressions:print_suppressions=0" \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      timeout 60 "$launcher"
) >"$work/app.log" 2>&1
status=$?

fail() {
  echo "FAIL: $*"
  for f in app.log before.txt menu.txt; do
    [ -s "$work/$f" ] && { echo "--- $f"; tail -n 60 "$work/$f"; }
  done
  exit 1
}

[ "$status" -eq 0 ] || fail "the program ended with status $status"
grep -q "ERROR: AddressSanitizer\|runtime error:" "$work/app.log" && fail "sanitizer report"
[ -f "$work/before.txt" ] && [ -f "$work/menu.txt" ] || fail "no dumps written"
# Wrapped rows read as one text.
before=$(tr -s ' \n' '  ' <"$work/before.txt")
case "$before" in
  *"ERROR (ReadConfig): SCALE 2147483647 refused: a scale is at most 16384"*) ;;
  *) fail "the refusal is not on the screen before the menu" ;;
esac
case "$before" in
  *"CHOICE:"*) fail "the menu covered the refusal before a key was pressed" ;;
esac
grep -q "Refusal Vale" "$work/menu.txt" || fail "the menu did not follow the key"
echo "PASS: the refused value was on the screen until a key, then the menu"
exit 0
