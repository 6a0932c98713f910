#!/usr/bin/env bash
# player_session_test.sh LAUNCHER PNG_FIND_FRAME SCENARIOS LSAN_SUPPRESSIONS SESSION_DIR
# A player's session from the main menu on the headless backend (SESSION_DIR/session.txt):
# the sage is not walked through, a purchase past the weight limit sells and charges only
# what can be carried, and a grey wolf is drawn on the road and on the zoom map of its fight.
set -u

launcher=$1
find_frame=$2
scenarios=$3
suppressions=$4
dir=$5

work=$(mktemp -d /tmp/kelvo-player-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$scenarios/DATA1" "$work/DATA1"
cp "$dir/session.txt" "$work/session.txt"

. "$(dirname "$0")/headless_run.sh"
hear_the_first_howl

# shows FILE TEXT: the dump FILE holds the line TEXT (trailing blanks aside).
shows() { sed 's/ *$//' "$work/$1" | grep -qxF -- "$2" || fail "$1 lacks \"$2\""; }
# main FILE: the main display's rows of a dump.
main() { sed -n '/^== main ==$/,/^== /p' "$work/$1"; }

run session.txt
[ "$status" -eq 0 ] || fail "the session ended with status $status, not 0"
grep -q "ERROR: AddressSanitizer\|runtime error:" "$work/app.log" && fail "sanitizer report"

# The step onto the sage's square is refused; the party stays below her.
shows sage.txt "CMD: NORTH--INVALID MOVE!"
# Nine lots asked for, eight carried and paid for: 105 gold less 80.
shows rations.txt "How many? 9"
shows rations.txt "You can carry only 160 Rations (too heavy)"
shows rations.txt "Buy Rations for 80 gold? YES"
shows rations.txt "GOLD=0025"
main rations.txt | grep -q "Could not get" && fail "goods were paid for that did not arrive"

# The grey wolf's tile (frame 48 of the tile set) in the map view, 25 x 13 cells of 32.
wolf_frame="$work/DATA1/$(sed -n 's/^T: 45 \([0-9]*\) .*/\1/p' "$work/DATA1/TILESET.dat").til"
"$find_frame" "$work/wolf.png" "$wolf_frame" 0 0 800 416 || fail "no grey wolf on the road in wolf.png"
shows fight.txt "Grey Wolf ATTACKS"
"$find_frame" "$work/fight.png" "$wolf_frame" 0 0 800 416 || fail "no grey wolf on the zoom map in fight.png"

[ "$failed" -eq 0 ] && echo "PASS: the player's session refuses, sells what fits and shows the wolf"
exit "$failed"
