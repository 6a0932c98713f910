#!/bin/sh
# run_fuzzers_test.sh RUNNER: the fuzz runner fails where there is nothing to fuzz, and passes
# a clean target and fails a failing one, whatever the order they run in.
runner="$1"
work="$(mktemp -d)" || exit 1
trap 'rm -rf "$work"' EXIT
fails=0
expect() {  # expect CODE WORDS DIR: the runner's exit code and a word of its output
  out="$(sh "$runner" "$3" 1 "$work/state" 2>&1)"; code=$?
  if [ "$code" != "$1" ] || ! printf '%s\n' "$out" | grep -q "$2"; then
    echo "run on $3: exit $code, wanted $1 and \"$2\"; output:"; printf '%s\n' "$out"
    fails=$((fails + 1))
  fi
}
expect 1 "FAILED" "$work/missing"
mkdir -p "$work/empty"
expect 1 "FAILED" "$work/empty"
mkdir -p "$work/targets"
printf '#!/bin/sh\necho "stat::average_exec_per_sec: 9"\n' > "$work/targets/fuzz_clean"
chmod +x "$work/targets/fuzz_clean"
expect 0 "fuzz_clean: clean (9 inputs a second)" "$work/targets"
printf '#!/bin/sh\nexit 77\n' > "$work/targets/fuzz_broken"
chmod +x "$work/targets/fuzz_broken"
expect 1 "fuzz_broken: FAILED" "$work/targets"
[ "$fails" -eq 0 ] && echo "fuzz runner: every case as wanted"
exit "$fails"
