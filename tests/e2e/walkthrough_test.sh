#!/usr/bin/env bash
# walkthrough_test.sh LAUNCHER PNG_DIGEST PNG_VIEW_DIFF SCENARIOS LSAN_SUPPRESSIONS WALKTHROUGH_DIR CHAPTER [NEXT]
# One chapter of the demo's walk-through (WALKTHROUGH_DIR/CHAPTER/keys.txt) as a headless
# session from the main menu, seeded by the local time its keys name. The first chapter starts
# a new game; every other one loads the save in CHAPTER/start-save, which the chapter before it
# left. After each command the keys dump the text displays; a screen shot is taken beside each
# dump. The dumps, each under the comment before it, must equal CHAPTER/text.txt, the shots'
# digests CHAPTER/shots.txt, and the save the chapter quits with NEXT/start-save, so the chapters
# run apart and still make one walk. KELVO_RENEW_TRANSCRIPT=1 writes the chapter's text, shots
# and the next chapter's start save instead: a changed text, draw or step is taken on only on
# purpose. CHAPTER/same-views.txt lists pairs of shots whose map views must be equal, with what
# it means when they are not.
set -u

launcher=$1
digest=$2
compare=$3
scenarios=$4
suppressions=$5
dir=$6/$7
next=${8:+$6/$8}

work=$(mktemp -d /tmp/kelvo-walk-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$scenarios/DATA1" "$work/DATA1"
[ -d "$dir/start-save" ] && cp -r "$dir/start-save" "$work/save"

. "$(dirname "$0")/headless_run.sh"

localTime=$(sed -n 's/^# local time: //p' "$dir/keys.txt")
[ -n "$localTime" ] || fail "$dir/keys.txt names no local time"
# The keys as written, with a shot after each dump.
sed 's/^dump \(.*\)\.txt$/&\nshot \1.png/' "$dir/keys.txt" >"$work/keys.txt"
export KELVO_LOCAL_TIME=$localTime
run keys.txt
[ "$status" -eq 0 ] || fail "the session ended with status $status, not 0"
grep -q "ERROR: AddressSanitizer\|runtime error:" "$work/app.log" && fail "sanitizer report"
# The map view: 25 x 13 cells of 32 pixels at the top of the window.
if [ -f "$dir/same-views.txt" ]; then
  while read -r shot saved what; do
    "$compare" 0 0 800 416 32 "$work/$shot" "$work/$saved" || fail "$what"
  done <"$dir/same-views.txt"
fi

# text: "=== <dump>: <comment>" and the dump; shots: "<dump>: <digest>"; each for every dump in order.
label=""
while IFS= read -r line; do
  case "$line" in
    "#"*) label=${line#\# } ;;
    dump\ *)
      name=${line#dump }
      name=${name%.txt}
      {
        echo "=== $name: $label"
        if [ -f "$work/$name.txt" ]; then cat "$work/$name.txt"; else echo "(no dump)"; fi
      } >>"$work/text.txt"
      printf '%s: %s\n' "$name" "$("$digest" "$work/$name.png" 2>&1)" >>"$work/shots.txt"
      label=""
      ;;
  esac
done <"$dir/keys.txt"

# expect_same EXPECTED ACTUAL WHAT: fails with WHAT and the difference's first lines.
expect_same() {
  diff -ru "$1" "$2" >"$work/compare.diff" && return
  fail "$3 (renew_walkthrough.sh renews it):"
  head -n 60 "$work/compare.diff"
}

# git keeps no empty directory, so a committed start save never holds one: compare without them.
[ -d "$work/save" ] && find "$work/save" -mindepth 1 -depth -type d -empty -delete

if [ "$failed" -ne 0 ]; then
  :  # a broken session renews nothing
elif [ "${KELVO_RENEW_TRANSCRIPT:-0}" = 1 ]; then
  cp "$work/text.txt" "$work/shots.txt" "$dir/"
  echo "renewed: $dir/text.txt and $dir/shots.txt"
  if [ -n "$next" ]; then
    rm -rf "$next/start-save"
    cp -r "$work/save" "$next/start-save"
    echo "renewed: $next/start-save (renew that chapter too where its session now differs)"
  fi
else
  expect_same "$dir/text.txt" "$work/text.txt" "the session's text differs from $dir/text.txt"
  expect_same "$dir/shots.txt" "$work/shots.txt" "the session's shots differ from $dir/shots.txt"
  [ -n "$next" ] && expect_same "$next/start-save" "$work/save" "the save this chapter quits with is not the one $next starts from"
fi

[ "$failed" -eq 0 ] && echo "PASS: the walk-through's chapter $7 plays as its text and shots say"
exit "$failed"
