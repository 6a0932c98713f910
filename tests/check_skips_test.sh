#!/bin/sh
# check_skips_test.sh CHECK_SKIPS REPORT REASONS
# The skip check on a report with an allowed skip, an unlisted one, one without a reason, one
# whose own output shows an allowed reason before its real one, and a disabled test: it names
# the four and fails the run; a report without tests fails it too.
out=$(sh "$1" "$2" "$3")
status=$?
expect() {
  printf '%s\n' "$out" | grep -qxF "$1" || { printf 'missing line: %s\nin:\n%s\n' "$1" "$out"; exit 1; }
}
[ "$status" -ne 0 ] || { echo "the check passed a report with unlisted skips"; exit 1; }
expect "skipped as allowed: Sdl.A: a direct-rendering device is present"
expect "SKIPPED for a reason not in $3: Bad.B: this build does not & follow map borders yet"
expect "SKIPPED for a reason not in $3: sh2: (no reason given)"
expect "SKIPPED for a reason not in $3: Fake.C: the demo has no such map"
expect "DISABLED, so never run: Off.D"
expect "4 test(s) skipped without a listed reason or disabled"
empty=$(mktemp)
trap 'rm -f "$empty"' EXIT
printf '<testsuite tests="0"/>\n' >"$empty"
out=$(sh "$1" "$empty" "$3")
[ $? -ne 0 ] || { echo "the check passed a report without tests"; exit 1; }
expect "check_skips: the report holds no test"
exit 0
