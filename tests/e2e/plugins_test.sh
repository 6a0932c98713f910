#!/usr/bin/env bash
# plugins_test.sh LAUNCHER PLUGIN SCENARIOS LSAN_SUPPRESSIONS
# Headless sessions from the main menu (a new game with the default character) on a copy of
# the demo whose DATA1/plugins holds the fixture plug-in PLUGIN and whose scenario1.dat names
# it and sends it "hello", "ping" and "script Message Hi". Answered Y, the question, the
# plug-in's lines and "pong" and "Hi" come before the start map; answered N the refusal does
# and the game starts all the same; KELVO_PLUGINS=1 and =0 answer without the question. Last,
# a plug-in that crashes ends the program by its signal, and standard error names it.
set -u

launcher=$1
plugin=$2
scenarios=$3
suppressions=$4

work=$(mktemp -d /tmp/kelvo-plugins-XXXXXX)
trap 'rm -rf "$work"' EXIT
cp -r "$scenarios/DATA1" "$work/DATA1"
mkdir -p "$work/DATA1/plugins"
cp "$plugin" "$work/DATA1/plugins/demo.so"
config="$work/DATA1/scenario1.dat"
cp "$config" "$work/scenario1.dat.orig"
printf 'PLUGIN: DATA1\\plugins\\Demo.DLL\nPLUGINCMD: hello\nPLUGINCMD: ping\nPLUGINCMD: script Message Hi\n' >>"$config"

. "$(dirname "$0")/headless_run.sh"

question="Allow plug-in DATA1\\plugins\\Demo.DLL to run? "
refusal="Plug-in DATA1\\plugins\\Demo.DLL not loaded: not allowed"
start="Welcome to Harrow!"

# The main display's rows of a dump, blanks at the line ends dropped.
main_rows() { sed -n '/^== main ==$/,/^== /p' "$work/$1" | sed '1d;$d;s/ *$//'; }

# The main display's text of a session, a page back (NAME-back.txt) and then as shown at
# the end (NAME.txt), its rows joined by one blank: lines wrapped read whole.
session_text() { (main_rows "$1-back.txt"; main_rows "$1.txt") | tr '\n' ' ' | tr -s ' '; }

# in_order NAME TEXT...: each text is shown, after the one before.
in_order() {
  local name=$1 rest
  shift
  rest=$(session_text "$name")
  for text in "$@"; do
    case "$rest" in
      *"$text"*) rest=${rest#*"$text"} ;;
      *) fail "$name: \"$text\" is not shown after what came before"; session_text "$name"; echo; return ;;
    esac
  done
}

shown() { case "$(session_text "$1")" in *"$2"*) return 0 ;; esac; return 1; }

# session NAME SETTING KEYS...: a new game, the keys, a dump, then Q N Y; status 0, no
# sanitizer report. SETTING is KELVO_PLUGINS's value, or "-" for none.
session() {
  local name=$1 setting=$2
  shift 2
  {
    printf 'key 1\n'
    for key in "$@"; do printf 'key %s\n' "$key"; done
    # The start messages fill the display: a page back shows what came before them.
    printf 'wait 500\ndump %s.txt\nkey PAGEUP\ndump %s-back.txt\nkey PAGEDOWN\nkey Q\nkey N\nkey Y\n' "$name" "$name"
  } >"$work/$name.script"
  if [ "$setting" = - ]; then unset KELVO_PLUGINS; else export KELVO_PLUGINS=$setting; fi
  run "$name.script"
  unset KELVO_PLUGINS
  [ "$status" -eq 0 ] || fail "$name: status $status, not 0"
  grep -q "ERROR: AddressSanitizer\|runtime error:" "$work/app.log" && fail "$name: sanitizer report"
}

session yes - Y
in_order yes "Initializing game ... ${question}YES" "APIAppTest" "Hello from the demo plug-in" "pong" "Hi" "1"
in_order yes "Hi" "$start"

session no - N
in_order no "Initializing game ... ${question}NO" "$refusal" "$start"
shown no "pong" && fail "no: the refused plug-in answered"

session allowed 1
in_order allowed "Initializing game ... APIAppTest" "Hello from the demo plug-in" "pong" "Hi" "$start"
shown allowed "$question" && fail "allowed: KELVO_PLUGINS=1 asked"

session refused 0
in_order refused "Initializing game ... $refusal" "$start"
shown refused "$question" && fail "refused: KELVO_PLUGINS=0 asked"

# The crash: the fault guard is what names the plug-in, so the sanitizer leaves the fault alone.
cp "$work/scenario1.dat.orig" "$config"
printf 'PLUGIN: DATA1/plugins/demo.so\nPLUGINCMD: crash\n' >>"$config"
printf 'key 1\nwait 500\nkey Q\nkey N\nkey Y\n' >"$work/crash.script"
(
  cd "$work" &&
    env KELVO_BACKEND=headless KELVO_SCRIPT=crash.script KELVO_PLUGINS=1 \
      ASAN_OPTIONS=handle_segv=0:detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
      timeout 120 "$launcher"
) >"$work/crash.log" 2>&1
status=$?
[ "$status" -eq $((128 + 11)) ] || { fail "crash: status $status, not the fault's signal"; cat "$work/crash.log"; }
grep -q -F "FATAL: plug-in $(cd "$work" && pwd -P)/DATA1/plugins/demo.so crashed" "$work/crash.log" ||
  { fail "crash: standard error does not name the plug-in"; cat "$work/crash.log"; }

[ "$failed" -eq 0 ] && echo "PASS: the scenario's plug-in runs when the player allows it, and names itself when it crashes"
exit "$failed"
