#!/bin/sh
# check_skips.sh JUNIT_XML REASONS
# Fails when a test of the run (ctest --output-junit) was skipped for a reason that is not a
# line of REASONS. A skipped test says why: Google Test's GTEST_SKIP message, or a script's
# "SKIP: " line.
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
  if (skipped) {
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
  name = decode(attribute($0, "name")); skipped = attribute($0, "status") == "notrun"; reason = ""; after = 0
  next
}
{
  line = decode($0)
  sub(/^[ \t]*<system-out>/, "", line)
  if (index(line, "[  SKIPPED ]")) skipped = 1
  if (after && reason == "") reason = line
  after = line ~ /: Skipped$/
  if (reason == "" && line ~ /^SKIP: /) reason = substr(line, 7)
}
/<\/testcase>/ { finish() }
END {
  finish()
  if (bad) { printf "%d test(s) skipped without a listed reason\n", bad; exit 1 }
}
' "$junit"
