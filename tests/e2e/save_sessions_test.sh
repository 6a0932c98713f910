#!/usr/bin/env bash
# save_sessions_test.sh LAUNCHER PNG_VIEW_DIFF SCENARIOS LSAN_SUPPRESSIONS
# Three runs of the launcher on the headless backend in one game directory. Run 1 starts a
# new game, steps, saves by name ("hero"), steps again and quits with a save; it ends with
# status 0 and leaves save/hero.cf and the current save. Run 2 loads the current save (3),
# run 3 the remembered named save (4, Return): each shows the map view that run 1 showed
# before Q and before F3 (animated cells aside).
set -u

launcher=$1
compare=$2
scenarios=$3
suppressions=$4

work=$(mktemp -d /tmp/kelvo-saves-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$scenarios/DATA1" "$work/DATA1"

. "$(dirname "$0")/headless_run.sh"
hear_the_first_howl

# session SCRIPT: run, and no sanitizer report.
session() {
  run "$1"
  grep -q "ERROR: AddressSanitizer\|runtime error:" "$work/app.log" && fail "$1: sanitizer report"
}

# shots NAME: three shots of one view a game timer tick or two apart, for its animated cells.
shots() { printf 'shot %s_a.png\nwait 250\nshot %s_b.png\nwait 250\nshot %s_c.png\n' "$1" "$1" "$1"; }

# The map view: 25 x 13 cells of 32 pixels across the top of the 800-pixel window.
view() { "$compare" 0 0 800 416 32 "$work/$1" "$work/$2_a.png" "$work/$2_b.png" "$work/$2_c.png"; }

{
  printf 'key 1\nwait 500\nkey RIGHT\nwait 500\n'
  shots saved
  printf 'key F3\ntext hero\nkey RETURN\nwait 300\nkey LEFT\nwait 500\n'
  shots quit
  printf 'key Q\nkey Y\nkey Y\n'
} >"$work/run1.txt"
session run1.txt
[ "$status" -eq 0 ] || fail "run 1: status $status, not 0"
[ -f "$work/save/hero.cf" ] || fail "run 1: no save/hero.cf"
[ -f "$work/save/Default1/pc.dat" ] || fail "run 1: no current save"
grep -q "LOADNAME: hero" "$work/save/game.dat" 2>/dev/null || fail "run 1: the name is not remembered"

printf 'key 3\nwait 500\nshot current.png\nkey Q\nkey N\nkey Y\n' >"$work/run2.txt"
session run2.txt
[ "$status" -eq 0 ] || fail "run 2: status $status, not 0"
view current.png quit || fail "run 2: the current save does not show the view before Q"

printf 'key 4\nkey RETURN\nwait 500\nshot named.png\nkey Q\nkey N\nkey Y\n' >"$work/run3.txt"
session run3.txt
[ "$status" -eq 0 ] || fail "run 3: status $status, not 0"
view named.png saved || fail "run 3: the named save does not show the view before F3"
view named.png quit >/dev/null && fail "run 3: the named save shows the later view"

[ "$failed" -eq 0 ] && echo "PASS: a saved game comes back from the current save and by name as it was left"
exit "$failed"
