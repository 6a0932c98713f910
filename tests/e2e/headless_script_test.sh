#!/usr/bin/env bash
# headless_script_test.sh LAUNCHER SCENARIOS LSAN_SUPPRESSIONS
# The launcher on the headless backend: a bad script, a directory or an unreadable file ends
# the run at once with status 2 and only the script's own error; a shot that cannot be written
# ends a running session with its own error and status 2; a good script runs to status 0.
set -u

launcher=$1
scenarios=$2
suppressions=$3

work=$(mktemp -d /tmp/kelvo-headless-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$scenarios/DATA1" "$work/DATA1"

. "$(dirname "$0")/headless_run.sh"

# refused SCRIPT MESSAGE: status 2 and the log is exactly the one line MESSAGE.
refused() {
  run "$1"
  [ "$status" -eq 2 ] || fail "$1: status $status, not 2"
  [ "$(cat "$work/app.log")" = "$2" ] || fail "$1: the log is not just '$2'"
}

printf 'key 1\nfoo bar\n' >"$work/bad.txt"
refused bad.txt "KELVO_SCRIPT bad.txt: LINE 2: unknown step 'foo'"
mkdir "$work/adir"
refused adir "KELVO_SCRIPT adir: cannot read the script file: Not a regular file"
refused missing.txt "KELVO_SCRIPT missing.txt: cannot read the script file: No such file or directory"
if [ "$(id -u)" -ne 0 ]; then
  printf 'key Q\n' >"$work/locked.txt"
  chmod 000 "$work/locked.txt"
  refused locked.txt "KELVO_SCRIPT locked.txt: cannot read the script file: Permission denied"
fi

printf 'shot no/such/dir/menu.png\nkey Q\nkey Y\n' >"$work/shot.txt"
run shot.txt
[ "$status" -eq 2 ] || fail "failed shot: status $status, not 2"
grep -q "headless: could not write the screen shot no/such/dir/menu.png: No such file or directory" "$work/app.log" ||
  fail "failed shot: no message naming the shot"

printf 'dump menu.txt\nkey Q\nkey Y\n' >"$work/good.txt"
run good.txt
[ "$status" -eq 0 ] || fail "good script: status $status, not 0"
[ -s "$work/menu.txt" ] || fail "good script: no text dump"

grep -q "ERROR: AddressSanitizer\|runtime error:" "$work/app.log" && fail "sanitizer report"
[ "$failed" -eq 0 ] && echo "PASS: the headless script reader's errors end the run with status 2"
exit "$failed"
