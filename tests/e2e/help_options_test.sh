#!/usr/bin/env bash
# help_options_test.sh LAUNCHER PNG_VIEW_DIFF SCENARIOS LSAN_SUPPRESSIONS GOLDEN_HELP
# One headless session on the demo from the main menu: the quick help on the full text screen
# and on the main display, the help exported to a file (new, kept, refused), and every item
# of the options, advanced options and bug fix menus. The dumps after each step must show
# what the step says; help.txt must equal GOLDEN_HELP; a data file named for the export stays
# as it was; after the full text screen the map view is back as it was; the manual the help
# names ships beside the data set.
set -u

launcher=$1
compare=$2
scenarios=$3
suppressions=$4
golden=$5

work=$(mktemp -d /tmp/kelvo-help-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$scenarios/DATA1" "$work/DATA1"

. "$(dirname "$0")/headless_run.sh"

cat >"$work/session.txt" <<'EOF'
key 1
wait 500
shot before_a.png
wait 250
shot before_b.png
wait 250
shot before_c.png
key F1
wait 300
dump full.txt
key SPACE
wait 300
dump back.txt
shot back.png
key F1 ctrl
wait 300
dump main.txt
key F2
key F1
text help.txt
key RETURN
dump export.txt
key F2
key F1
text help.txt
key RETURN
key N
dump again.txt
key F2
key F1
text DATA1\scenario1.dat
key RETURN
dump refused.txt
key F2
key N
dump sound_off.txt
key F2
key N
dump sound_on.txt
key F2
key V
text 3
key RETURN
dump verbosity.txt
key F2
key K
dump spells.txt
key F2
key I
key D
dump no_custom.txt
key F2
key I
key S
key Y
key I ctrl
dump definition_order.txt
key F2
key I
key D
key Y
key I ctrl
dump default_order.txt
key F2
key F2
key B
text 1
key RETURN
dump no_exit.txt
key UP
wait 500
key F2
key F2
key B
text 1
key RETURN
dump one_exit.txt
key F2
key F2
key B
text 2
key RETURN
key SPACE
key Y
dump recalculated.txt
key F2
key F2
key R
dump redraw_on.txt
key UP
wait 300
dump redraw_step.txt
key Q
key Y
key Y
EOF
run session.txt
[ "$status" -eq 0 ] || fail "the session ended with status $status, not 0"
grep -q "ERROR: AddressSanitizer\|runtime error:" "$work/app.log" && fail "sanitizer report"

# shows DUMP TEXT: the main display's rows in DUMP hold TEXT, its rows joined by "|".
shows() {
  local rows
  rows=$(sed -n '/^== main ==$/,/^== fullscreen ==$/p' "$work/$1" 2>/dev/null | sed '1d;$d' | tr '\n' '|')
  case "$rows" in
    *"$2"*) ;;
    *) fail "$1 does not show: $2"$'\n'"it shows: $rows" ;;
  esac
}

shows full.txt "F1: Quick help (full text screen)|"
shows full.txt "Refer to the manual.txt document for more information||[Press any key to continue]"
shows back.txt "for more information||CMD:"
"$compare" 0 0 800 416 32 "$work/back.png" "$work/before_a.png" "$work/before_b.png" "$work/before_c.png" ||
  fail "the map view is not back after the full text screen"
shows main.txt "Refer to the manual.txt document for more information||CMD:"
# The document the help names lies in the game's folder, beside the data set, and tells the
# keys of the help.
manual="$scenarios/manual.txt"
[ -f "$manual" ] || fail "no manual.txt beside DATA1"
for key in "F1 " "Ctrl+F8" "Page Up/Down" "Ctrl+Return"; do
  grep -qF -- "$key" "$manual" 2>/dev/null || fail "manual.txt does not tell $key"
done
shows export.txt "? help.txt|Done|CMD:"
shows again.txt "? help.txt|File exists, overwrite? NO|CMD:"
shows refused.txt "? DATA1\\scenario1.dat|ERROR (Help): Could not open DATA1\\scenario1.dat|CMD:"
shows sound_off.txt "> Toggle Sound On/Off|Sound off|CMD:"
shows sound_on.txt "> Toggle Sound On/Off|Sound on|CMD:"
shows verbosity.txt "Level? 3|Done|CMD:"
shows spells.txt "> Reorder Known Spell List|No list of known spells|CMD:"
shows no_custom.txt "Which? Restore default order|No custom order defined|"
# The demo's items in definition order, then in DefaultsLast.dat's order.
shows definition_order.txt "Rations: 120 (W:3.6)|Short Sword: 1 (W:3)|Leather Armour: 1 (W:10)|Torch: 2 (W:2) (C:100/100)|Scroll of Light: 1 (W:0.05) (C:3/3)|"
shows default_order.txt "Rations: 120 (W:3.6)|Torch: 2 (W:2) (C:100/100)|Scroll of Light: 1 (W:0.05) (C:3/3)|Short Sword: 1 (W:3)|Leather Armour: 1 (W:10)|"
shows no_exit.txt "You have no exit maps defined; this fix does not apply to this save|CMD:"
shows one_exit.txt "You have only 1 exit map defined; this fix does not apply to this save|CMD:"
shows recalculated.txt "Do you wish to proceed? YES|DONE|CMD:"
shows redraw_on.txt "> Toggle Redraw DBG|Redraw debug on|CMD:"
shows redraw_step.txt "CMD: NORTH|RedrawAll|"

cmp -s "$work/help.txt" "$golden" || fail "help.txt differs from $golden"
cmp -s "$work/DATA1/scenario1.dat" "$scenarios/DATA1/scenario1.dat" || fail "the refused export changed DATA1/scenario1.dat"

[ "$failed" -eq 0 ] && echo "PASS: the quick help and every option action do what they say"
exit "$failed"
