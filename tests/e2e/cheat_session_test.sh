#!/usr/bin/env bash
# cheat_session_test.sh LAUNCHER SCENARIOS LSAN_SUPPRESSIONS CHEAT_FIXTURE
# Two headless sessions from the main menu. On a copy of the demo with CHEAT (and the cheat
# fixture's files): cheat mode and its free moves, the help list and the map's info, a jump to
# the east edge, a teleport to Harrowmere's start, the conversation counts of the town and
# their total in Tool-ConvCount, a flag bit set, the script console and the plug-in console,
# then quit. On the plain demo the same cheat keys leave the screen as it was.
set -u

launcher=$1
scenarios=$2
suppressions=$3
fixture=$4

work=$(mktemp -d /tmp/kelvo-cheat-XXXXXX)
trap 'rm -rf "$work"' EXIT

. "$(dirname "$0")/headless_run.sh"

# shows DUMP TEXT: the main display's rows in DUMP hold TEXT, its rows joined by "|".
shows() {
  local rows
  rows=$(sed -n '/^== main ==$/,/^== fullscreen ==$/p' "$work/$1" 2>/dev/null | sed '1d;$d' | sed 's/ *$//' | tr '\n' '|')
  case "$rows" in
    *"$2"*) ;;
    *) fail "$1 does not show: $2"$'\n'"it shows: $rows" ;;
  esac
}

cp -r "$scenarios/DATA1" "$work/DATA1"
cp "$fixture"/*.dat "$work/DATA1/"
printf '\nCHEAT\n' >>"$work/DATA1/scenario1.dat"

{
  echo "key 1"
  echo "wait 500"
  echo "key TAB"
  echo "dump on.txt"
  for _ in 1 2 3 4 5 6 7 8 9 10; do echo "key LEFT"; done
  echo "dump shallows.txt"
  echo "key TAB"
  echo "dump off.txt"
  cat <<'EOS'
key F12
key F1
key M
key I
dump mapinfo.txt
key F12
key J
key RIGHT
dump jump.txt
key F12
key T
key E
text 2
key RETURN
key RETURN
key TAB
dump teleport.txt
key TAB
key F12
key C
key O
key 2
dump counts.txt
key F12
key C
key O
key 4
dump total.txt
key F12
key S
key F
text 21 3
key RETURN
text 1
key RETURN
key F12
key F
dump flags.txt
key F12 shift
text Message "Hello there"
key RETURN
text !!
key RETURN
text Bogus
key RETURN
key RETURN
dump console.txt
key F12
key MINUS
dump plugins.txt
key Q
key Y
key Y
EOS
} >"$work/session.txt"

run session.txt
[ "$status" -eq 0 ] || fail "the cheat session ended with status $status, not 0"
grep -q "ERROR: AddressSanitizer\|runtime error:" "$work/app.log" && fail "sanitizer report"

shows on.txt "Cheat mode on|DBG: Position: 20 30, Facing: SOUTH|"
shows shallows.txt "WEST|DBG: Position: 10 30, Facing: SOUTH|CMD:"
shows off.txt "Cheat mode off|CMD:"
shows mapinfo.txt "-: Plugin console|=: Script console|(Return to exit)|> MAP INFO|ID: 1|Display: OH|Start: 20 30 SOUTH|CMD:"
shows jump.txt "> JUMP-EAST|DBG: Position: 63 30, Facing: SOUTH|CMD:"
shows teleport.txt "> TELEPORT|Map? 2|X?|"
shows teleport.txt "Cheat mode on|DBG: Position: 15 20, Facing: NORTH|"
shows counts.txt "> CONV COUNT TOOL|*** Conv Count Tool ***|"
shows counts.txt "Which? 2|Conv list:|1: 1|2: 1|3: 1|5: 1|CMD:"
shows total.txt "Which? 4|map2.txt|1: 1|2: 1|3: 1|5: 1|CMD:"
shows flags.txt "> FLAGS|"
shows flags.txt "21: 4 (0 0 0 0 0 1 0 0)|"
shows console.txt "*** Script Console ***|!!: Repeat|e: Edit previous command|t: Display tag|<Return>: Exit||"
shows console.txt "Hello there|> !!|Hello there|> Bogus|Invalid command Bogus|>|CMD:"
shows plugins.txt "CMD: CHEAT|Press F1 for cheat help/menu|>|ERROR (PluginConsole): Plugin manager not created|CMD:"
expected=$'LIST: 32\n1: 1\n2: 1\n3: 1\n5: 1'
[ "$(cat "$work/Tool-ConvCount/map2.txt" 2>/dev/null)" = "$expected" ] || fail "Tool-ConvCount/map2.txt is not the town's counts"
[ "$(cat "$work/Tool-ConvCount/total.txt" 2>/dev/null)" = "$expected" ] || fail "Tool-ConvCount/total.txt is not the total"

# The plain demo: the cheat keys change nothing on the screen.
rm -rf "$work/DATA1" "$work/save" "$work/Tool-ConvCount"
cp -r "$scenarios/DATA1" "$work/DATA1"
cat >"$work/plain.txt" <<'EOS'
key 1
wait 500
dump before.txt
key TAB
key F12
key F12 shift
key MINUS
dump after.txt
key Q
key Y
key Y
EOS
run plain.txt
[ "$status" -eq 0 ] || fail "the plain session ended with status $status, not 0"
cmp -s "$work/before.txt" "$work/after.txt" || fail "the cheat keys changed the plain demo's screen"$'\n'"$(diff "$work/before.txt" "$work/after.txt")"

[ "$failed" -eq 0 ] && echo "PASS: the cheat menu, its consoles and counts on the CHEAT copy; nothing on the plain demo"
exit "$failed"
