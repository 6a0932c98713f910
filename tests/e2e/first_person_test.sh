#!/usr/bin/env bash
# first_person_test.sh LAUNCHER PNG_VIEW_DIFF SCENARIOS LSAN_SUPPRESSIONS SESSION_DIR
# The Deep Cellar in first person as one seeded headless session from the main menu
# (SESSION_DIR/session.txt): each shot's map area must equal its golden image in
# SESSION_DIR/golden, and the dumps show what each step said. KELVO_RENEW_GOLDEN=1 writes the
# session's shots there instead: a changed picture is taken on only on purpose.
set -u

launcher=$1
compare=$2
scenarios=$3
suppressions=$4
dir=$5

work=$(mktemp -d /tmp/kelvo-fp-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$scenarios/DATA1" "$work/DATA1"
cp "$dir/session.txt" "$work/session.txt"

. "$(dirname "$0")/headless_run.sh"
hear_the_first_howl

# shows FILE TEXT: the main display's rows of the dump FILE hold the line TEXT.
shows() {
  sed -n '/^== main ==$/,/^== /p' "$work/$1" | sed 's/ *$//' | grep -qxF -- "$2" || fail "$1 lacks \"$2\""
}

run session.txt
[ "$status" -eq 0 ] || fail "the session ended with status $status, not 0"
grep -q "ERROR: AddressSanitizer\|runtime error:" "$work/app.log" && fail "sanitizer report"

shows 01-object-state.txt "CMD: SHOW OBJECT STATE - NOT MET"
shows 02-cellar-ahead.txt "CMD: DESCEND-Deep Cellar"
shows 03-doorway.txt "CMD: ADVANCE"
shows 04-next-view.txt "CMD: RETREAT"
shows 04-next-view.txt "CMD: RIGHT"
shows 05-dark.txt "CMD: DESCEND-Cellar Steps"
shows 05-dark.txt "IT'S DARK!"
shows 06-lit.txt "CMD: IGNITE A Torch"
shows 07-zoom-map.txt "Giant Rat ATTACKS"
shows 08-back-on-map-4.txt "Victory!"
for f in "$work"/0*.txt; do
  grep -q "ERROR" "$f" && fail "$(basename "$f") shows an error line"
done

# The map area: 25 x 13 cells of 32 pixels at the top of the window, where the first-person
# view stands too.
shots=$(cd "$work" && ls 0*.png)
if [ "$failed" -ne 0 ]; then
  :  # a broken session renews nothing
elif [ "${KELVO_RENEW_GOLDEN:-0}" = 1 ]; then
  mkdir -p "$dir/golden"
  for shot in $shots; do cp "$work/$shot" "$dir/golden/$shot"; done
  echo "golden shots renewed: $dir/golden"
else
  for shot in $shots; do
    [ -f "$dir/golden/$shot" ] || { fail "no golden image for $shot"; continue; }
    "$compare" 0 0 800 416 32 "$work/$shot" "$dir/golden/$shot" >"$work/diff.txt" ||
      { fail "$shot differs from its golden image:"; head -n 5 "$work/diff.txt"; }
  done
  [ "$(echo "$shots" | wc -w)" -eq 8 ] || fail "the session took $(echo "$shots" | wc -w) shots, not 8"
fi

[ "$failed" -eq 0 ] && echo "PASS: the cellar is seen in first person, lit, and its rats are fought on a built zoom map"
exit "$failed"
