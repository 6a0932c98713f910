#!/usr/bin/env bash
# renew_walkthrough.sh BUILD_DIR CHAPTER...
# Renews the walk-through chapters numbered CHAPTER (1 for 1-start, ...), one after another in
# the order given: each chapter's text.txt and shots.txt, and the start save of the chapter
# after it. Renew a chapter after the one before it, since it starts from that one's save; git
# diff then shows what each renewal took on.
set -u

[ $# -ge 2 ] || { echo "usage: renew_walkthrough.sh BUILD_DIR CHAPTER..."; exit 2; }
build=$1
shift
for chapter in "$@"; do
  case "$chapter" in
    *[!0-9]*) echo "renew_walkthrough.sh: '$chapter' is no chapter number"; exit 2 ;;
  esac
  out=$(KELVO_RENEW_TRANSCRIPT=1 ctest --test-dir "$build" -R "^HeadlessWalkThroughChapter${chapter}[A-Z]" -V 2>&1)
  rc=$?
  echo "$out" | sed -n 's/^[0-9]*: \(renewed: .*\|FAIL: .*\)$/\1/p'
  if [ "$rc" -ne 0 ] || echo "$out" | grep -q 'No tests were found'; then
    echo "$out" | tail -n 40
    exit 1
  fi
done
