#!/bin/sh
# check_skips_test.sh CHECK_SKIPS REPORT REASONS
# The skip check on a report with an allowed skip, an unlisted one and one without a reason:
# it names the two and fails the run.
out=$(sh "$1" "$2" "$3")
status=$?
expect() {
  printf '%s\n' "$out" | grep -qxF "$1" || { printf 'missing line: %s\nin:\n%s\n' "$1" "$out"; exit 1; }
}
[ "$status" -ne 0 ] || { echo "the check passed a report with unlisted skips"; exit 1; }
expect "skipped as allowed: Sdl.A: a direct-rendering device is present"
expect "SKIPPED for a reason not in $3: Bad.B: this build does not & follow map borders yet"
expect "SKIPPED for a reason not in $3: sh2: (no reason given)"
expect "2 test(s) skipped without a listed reason"
exit 0
