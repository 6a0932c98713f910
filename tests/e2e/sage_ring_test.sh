#!/usr/bin/env bash
# sage_ring_test.sh LAUNCHER SCENARIOS LSAN_SUPPRESSIONS
# The sage's quest as one headless session from the main menu, on a copy of the demo whose
# default character also carries the Silver Ring (item 9): at the sage, RING gives the ring
# back for 50 gold and 100 XP (the panel's gold goes from 100 to 150), RING again gives only
# her thanks (flag 12), and the game, won, saves a character without the ring.
set -u

launcher=$1
scenarios=$2
suppressions=$3

work=$(mktemp -d /tmp/kelvo-ring-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$scenarios/DATA1" "$work/DATA1"
sed -i 's/^INV: \(.*\)$/INV: \1; 9 9 1/' "$work/DATA1/pc.dat"

. "$(dirname "$0")/headless_run.sh"

# The rows of a dump's display (main or status), joined by "|".
rows() {
  awk -v name="== $2 ==" '$0 == name { on = 1; next } /^== / { on = 0 } on' "$work/$1" 2>/dev/null |
    sed 's/ *$//' | tr '\n' '|'
}
# shows DUMP DISPLAY TEXT
shows() {
  case "$(rows "$1" "$2")" in
    *"$3"*) ;;
    *) fail "$1 ($2) does not show: $3"$'\n'"it shows: $(rows "$1" "$2")" ;;
  esac
}

cat >"$work/ring.txt" <<'EOS'
# The default character, Tamsin, on the road; up into Harrowmere and up to (15,19).
key 1
wait 500
key UP
wait 200
key UP
wait 200
dump before.txt
# T, Up: the sage; RING.
key T
key UP
wait 300
text RING
key RETURN
wait 300
dump ring.txt
# RING again: only her thanks.
text RING
key RETURN
wait 300
dump again.txt
text BYE
key RETURN
wait 300
key SPACE
wait 300
dump after.txt
# The game is won at the talk's end (WIN: FLAG 12): the end menu's S saves what she carries.
key S
wait 300
text ring
key RETURN
wait 300
key Q
key Y
EOS
run ring.txt
[ "$status" -eq 0 ] || fail "the session ended with status $status, not 0"
shows ring.txt main "You gain: Gold Coins: 50"
shows ring.txt main "You gain 100 XP"
shows before.txt sidebar "GOLD=0100"
shows after.txt sidebar "GOLD=0150"
shows again.txt main "thanks to you"
shows after.txt main "You have won!"
saved=$(find "$work/save" -name pc.dat -newer "$work/after.txt" | head -n 1)
if [ -z "$saved" ]; then
  fail "no character saved after the talk"
else
  grep -q "^INV: .*; 1 1 150;" "$saved" || fail "the saved inventory holds no 150 gold: $(grep '^INV' "$saved")"
  grep -q "^INV: .*; 9 9 1" "$saved" && fail "the saved inventory still holds the ring: $(grep '^INV' "$saved")"
fi
grep -q "ERROR: AddressSanitizer\|runtime error:" "$work/app.log" && fail "sanitizer report"
[ "$failed" -eq 0 ] && echo "PASS: the sage takes her ring back once, for 50 gold and 100 XP"
exit "$failed"
