#!/bin/sh
# check_skips.sh JUNIT_XML REASONS
# Fails when a test of the run (ctest --output-junit) was skipped for a reason that is not a
# line of REASONS, when a test is disabled (it never runs), and when the run has no tests. A
# skipped test says why: Google Test's GTEST_SKIP message, or a script's "SKIP: " line; the
# last one before Google Test's "[  SKIPPED ]" counts, so that output of the test's own cannot
# stand in for it.
junit=$1
reasons=$2
[ -f "$junit" ] || { echo "check_skips: no test report $junit"; exit 1; }
[ -f "$reasons" ] || { echo "check_skips: no reason list $reasons"; exit 1; }
awk -v reasons="$reasons" '
function decode(s) {
  gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "\047", s)
  gsub(/&amp;/, "\\&", s)
  return s
}
function attribute(line, key,   at, rest) {
  at = index(line, key "=\"")
  if (!at) return ""
  rest = substr(line, at + length(key) + 2)
  return substr(rest, 1, index(rest, "\"") - 1)
}
function finish() {
  if (name == "") return
  if (disabled) {
    printf "DISABLED, so never run: %s\n", name
    bad++
  } else if (skipped) {
    if (reason == "") reason = "(no reason given)"
    if (reason in allowed) {
      printf "skipped as allowed: %s: %s\n", name, reason
    } else {
      printf "SKIPPED for a reason not in %s: %s: %s\n", reasons, name, reason
      bad++
    }
  }
  name = ""
}
BEGIN {
  while ((getline line < reasons) > 0) if (line != "" && line !~ /^#/) allowed[line] = 1
}
/<testcase / {
  finish()
  cases++
  name = decode(attribute($0, "name")); status = attribute($0, "status")
  skipped = status == "notrun"; disabled = status == "disabled"; reason = ""; after = 0; settled = 0
  next
}
/<\/testcase>/ { finish(); next }
{
  line = decode($0)
  sub(/^[ \t]*<system-out>/, "", line)
  if (settled) next
  if (index(line, "[  SKIPPED ]")) { skipped = 1; settled = 1; next }
  if (after) reason = line
  after = line ~ /: Skipped$/
  if (line ~ /^SKIP: /) reason = substr(line, 7)
}
END {
  finish()
  if (!cases) { print "check_skips: the report holds no test"; exit 1 }
  if (bad) { printf "%d test(s) skipped without a listed reason or disabled\n", bad; exit 1 }
}
' "$junit"
