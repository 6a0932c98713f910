#!/usr/bin/env bash
# random_draws_test.sh PROGRAM LSAN_SUPPRESSIONS
# Two headless runs of the same session draw the same random numbers; KELVO_LOCAL_TIME moves
# the start moment, and with it the draws.
set -u

program=$1
export KELVO_BACKEND=headless
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS="suppressions=$2:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

run() { timeout 60 "$program" || { echo "FAIL: the session ended with status $?"; exit 1; }; }

first=$(run); second=$(run)
[ -n "$first" ] || { echo "FAIL: the session printed no draws"; exit 1; }
[ "$first" = "$second" ] || { echo "FAIL: two runs drew '$first' and '$second'"; exit 1; }

export KELVO_LOCAL_TIME=1700000000.250
moved=$(run); again=$(run)
[ "$moved" = "$again" ] || { echo "FAIL: two runs at KELVO_LOCAL_TIME drew '$moved' and '$again'"; exit 1; }
[ "$moved" != "$first" ] || { echo "FAIL: KELVO_LOCAL_TIME did not change the draws ($first)"; exit 1; }
echo "PASS: repeated headless runs draw $first"
