#!/usr/bin/env bash
# dev_tools_session_test.sh LAUNCHER PNG_PIXELS SCENARIOS LSAN_SUPPRESSIONS BITMAP CHEAT_FIXTURE
# Headless sessions of the developer tools from the main menu. On a demo copy holding a BMP, a
# directory "tree" and an empty "out": every tool of the special options menu, the text
# benchmarks and quit. A copy of the demo whose data files the strip tool wrote starts the
# same view as the demo itself. On a copy with CHEAT: the display benchmarks of the cheat menu.
set -u

launcher=$1
pixels=$2
scenarios=$3
suppressions=$4
bitmap=$5
fixture=$6

work=$(mktemp -d /tmp/kelvo-tools-XXXXXX)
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
# colours SHOT X Y ... -- RRGGBB ...: the shot's pixels at the points have the colours.
colours() {
  local shot=$1 points=() want=()
  shift
  while [ "$1" != "--" ]; do points+=("$1"); shift; done
  shift
  want=("$@")
  local got
  got=$("$pixels" "$work/$shot" "${points[@]}" | tr '\n' ' ' | sed 's/ $//')
  [ "$got" = "${want[*]}" ] || fail "$shot shows $got at ${points[*]}, not ${want[*]}"
}
session_ok() {
  [ "$status" -eq 0 ] || fail "$1 ended with status $status, not 0"
  if grep -q "ERROR: AddressSanitizer\|runtime error:" "$work/app.log"; then fail "$1: sanitizer report"; fi
  return "$failed"
}

cp -r "$scenarios/DATA1" "$work/DATA1"
cp "$bitmap" "$work/crest.bmp"
mkdir -p "$work/tree" "$work/out"
printf '# the tree\nA: 1\n\n/*\nB: 2\n*/\nC: 3\n' >"$work/tree/one.dat"
printf 'D: 4\r\n' >"$work/tree/two.dat"
printf '# not a data file\n' >"$work/tree/notes.txt"

cat >"$work/tools.txt" <<'EOS'
key F2
key A
key RETURN
wait 500
shot corridor.png
key UP
key UP
key RETURN
wait 500
shot deeper.png
dump corridor.txt
key ESCAPE
key F2
key B
key RETURN
dump sound.txt
key ESCAPE
key F2
key C
text crest
key RETURN
dump converted.txt
key SPACE
shot converted.png
key RETURN
key F2
key D
text crest.til
key RETURN
shot viewed.png
dump viewed.txt
key RETURN
key F2
key E
key S
text tree
key RETURN
key D
text out
key RETURN
key RETURN
key Y
dump stripped.txt
key SPACE
key ESCAPE
key F2
key F
key S
text tree
key RETURN
key C
key Y
key SPACE
key D
text copy
key RETURN
key U
key Y
key SPACE
key 2
text tree
key RETURN
text copy
key RETURN
dump combined.txt
key SPACE
key ESCAPE
key F2
key Z
text 2
key RETURN
text 3
key RETURN
dump benchmarks.txt
key RETURN
key Q
key Y
EOS
run tools.txt
session_ok "the tools session"

# A: the border's green, white and purple edges and the cellar's walls; two segments deeper
# the wall face's grey gives way to a side wall's.
colours corridor.png 25 200 400 30 796 200 370 225 -- 1FBF00 FFFFFF 9F00FF 706A62
colours deeper.png 25 200 400 30 796 200 370 225 -- 1FBF00 FFFFFF 9F00FF 544F49
shows corridor.txt "*** Vector Frame Display ***|RETURN: Display|ESCAPE: Exit||Displaying||POS: +1||POS: +2||Displaying|"
shows sound.txt "L: Load data ID|Playing...|Done|"
# C and D: the crest's four quarters at four times its size at the window's top left.
shows converted.txt "*** Bitmap Conversion ***|Enter filename (no extension)|>|crest|Converting bitmap ... DONE|"
colours converted.png 10 40 150 10 10 90 150 60 -- C82828 2850C8 28A03C E6C828
[ -f "$work/crest.til" ] || fail "no crest.til was written"
shows viewed.txt "*** Image Viewer ***|Enter filename or <return> to exit|>|crest.til|*** Image Viewer ***|"
colours viewed.png 10 40 150 10 10 90 150 60 -- C82828 2850C8 28A03C E6C828
# E: the two data files of the tree, stripped; its text file left out.
shows stripped.txt "Source: tree|Destination: out|Proceed? YES|Done (2 processed)|"
[ "$(cat "$work/out/one.dat")" = $'A: 1\nC: 3' ] || fail "out/one.dat is not the stripped tree/one.dat"
[ -e "$work/out/notes.txt" ] && fail "the strip tool wrote a file that is no data file"
# F: the tree combined, uncombined into a copy, and the two compared.
shows combined.txt "Dir 1?|tree|Dir 2?|copy|Dirs are the same|"
[ -f "$work/tree.cf" ] || fail "no tree.cf was written"
shows benchmarks.txt "Iterations: 3|TEST LINE 0|TEST LINE 1|TEST LINE 2|Start time: H:"

# The demo with data files the strip tool wrote starts as the demo does.
mkdir -p "$work/strip/DATA1" "$work/plain"
cp -r "$scenarios/DATA1" "$work/strip/DATA1full"
cp -r "$scenarios/DATA1" "$work/plain/DATA1"
find "$work/strip/DATA1full" -maxdepth 1 -type f ! -name '*.dat' -exec cp {} "$work/strip/DATA1/" \;
start_view='key 1
wait 1000
shot start.png
key Q
key Y
key Y'
printf 'key F2\nkey E\nkey S\ntext DATA1full\nkey RETURN\nkey D\ntext DATA1\nkey RETURN\nkey RETURN\nkey Y\ndump strip.txt\nkey SPACE\nkey ESCAPE\n%s\n' \
  "$start_view" >"$work/strip/session.txt"
printf '%s\n' "$start_view" >"$work/plain/session.txt"
for copy in strip plain; do
  (work="$work/$copy" && run session.txt && session_ok "the $copy start") || failed=1
done
grep -q "Done (" "$work/strip/strip.txt" || fail "the demo's data files were not stripped"
cmp -s "$work/strip/start.png" "$work/plain/start.png" || fail "the stripped demo does not start with the demo's view"

# The cheat menu's display benchmarks on a copy with CHEAT: each prints its start and end.
mkdir -p "$work/cheat"
cp -r "$scenarios/DATA1" "$work/cheat/DATA1"
cp "$fixture"/*.dat "$work/cheat/DATA1/"
printf '\nCHEAT\n' >>"$work/cheat/DATA1/scenario1.dat"
cat >"$work/cheat/session.txt" <<'EOS'
key 1
wait 500
key F12
key 2
text 3
key RETURN
text 10
key RETURN
dump overhead.txt
key F12
key 3
text 1
key RETURN
text 1
key RETURN
text 10
key RETURN
dump firstperson.txt
key Q
key Y
key Y
EOS
(work="$work/cheat" && run session.txt && session_ok "the cheat session") || failed=1
shows cheat/overhead.txt "*** CMDisplay Benchmarks ***|1) CreateSTMap|2) CreateSFMap|3) Display|4) FS buffer|5) FSB display test|Choice: 3|Iterations: 10|Start time: H:"
shows cheat/overhead.txt "|End time: H:"
# The cellar's wall face drawn ten times into the first-person image.
shows cheat/firstperson.txt "*** CMVDisplay Benchmarks ***|1) Render frame|2) Full render|Choice: 1|Frame? 1|Iterations? 10|Start time: H:"
shows cheat/firstperson.txt "|End time: H:"
grep -q "ERROR" "$work/cheat/firstperson.txt" && fail "the first-person benchmark shows an error"

[ "$failed" -eq 0 ] && echo "PASS: every developer tool in its session, the stripped demo's start, the display benchmarks"
exit "$failed"
