#!/usr/bin/env bash
# walkthrough_test.sh LAUNCHER PNG_DIGEST PNG_VIEW_DIFF SCENARIOS LSAN_SUPPRESSIONS WALKTHROUGH_DIR
# The demo's walk-through (WALKTHROUGH_DIR/walkthrough.txt) as one headless session from the
# main menu, seeded by the headless backend's fixed local time. After each command the script
# dumps the text displays; a screen shot is taken beside each dump. The dumps, each under the
# script's comment before it, and the digest of each shot make the transcript, which must
# equal WALKTHROUGH_DIR/transcript.txt. KELVO_RENEW_TRANSCRIPT=1 writes the new transcript
# there instead: a changed text, draw or step is taken on only on purpose. The map view after
# F4 must be the one F3 saved.
set -u

launcher=$1
digest=$2
compare=$3
scenarios=$4
suppressions=$5
dir=$6

work=$(mktemp -d /tmp/kelvo-walk-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$scenarios/DATA1" "$work/DATA1"

. "$(dirname "$0")/headless_run.sh"

# The script as written, with a shot after each dump.
sed 's/^dump \(.*\)\.txt$/&\nshot \1.png/' "$dir/walkthrough.txt" >"$work/walkthrough.txt"
run walkthrough.txt
[ "$status" -eq 0 ] || fail "the session ended with status $status, not 0"
grep -q "ERROR: AddressSanitizer\|runtime error:" "$work/app.log" && fail "sanitizer report"
# The map view (25 x 13 cells of 32 pixels at the top of the window) loaded as it was saved.
"$compare" 0 0 800 416 32 "$work/207.png" "$work/205.png" || fail "F4 does not show the view F3 saved"

# transcript: "=== <dump>: <comment>", the dump, "shot: <digest>" for every dump in order.
label=""
while IFS= read -r line; do
  case "$line" in
    "#"*) label=${line#\# } ;;
    dump\ *)
      name=${line#dump }
      name=${name%.txt}
      echo "=== $name: $label"
      label=""
      if [ -f "$work/$name.txt" ]; then cat "$work/$name.txt"; else echo "(no dump)"; fi
      printf 'shot: %s\n' "$("$digest" "$work/$name.png" 2>&1)"
      ;;
  esac
done <"$dir/walkthrough.txt" >"$work/transcript.txt"

if [ "$failed" -ne 0 ]; then
  :  # a broken session renews nothing
elif [ "${KELVO_RENEW_TRANSCRIPT:-0}" = 1 ]; then
  cp "$work/transcript.txt" "$dir/transcript.txt"
  echo "transcript renewed: $dir/transcript.txt"
elif ! diff -u "$dir/transcript.txt" "$work/transcript.txt" >"$work/transcript.diff"; then
  fail "the session differs from the transcript (KELVO_RENEW_TRANSCRIPT=1 renews it):"
  head -n 60 "$work/transcript.diff"
fi

[ "$failed" -eq 0 ] && echo "PASS: the demo's walk-through plays as its transcript says"
exit "$failed"
