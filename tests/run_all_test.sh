#!/usr/bin/env bash
# run_all_test.sh RUN_ALL: the run of make test with a stand-in make. Every phase runs and the
# times come last; a phase that fails, in front or beside the others, fails the run with its
# output shown and the times still printed, and nothing after it runs.
runner="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
work="$(mktemp -d)" || exit 1
trap 'rm -rf "$work"' EXIT
# The stand-in make: notes each target it is asked for, and fails those named in FAIL.
cat > "$work/make" << 'EOF'
#!/bin/sh
shift
echo "$1" >> "$WORK/ran"
echo "output of $1"
case " $FAIL " in *" $1 "*) exit 2 ;; esac
EOF
chmod +x "$work/make"
fails=0
# expect CODE FAIL RAN NOT_RAN WORDS...: with the targets FAIL failing, the exit code, the
# targets that ran and those that did not, and lines of the output in their order.
expect() {
  local code=$1 fail=$2 ran=$3 notran=$4 out status target pattern=""
  shift 4
  rm -rf "$work/run" "$work/ran"
  mkdir "$work/run" && touch "$work/ran"
  out="$(cd "$work/run" && MAKE="$work/make" WORK="$work" FAIL="$fail" bash "$runner" 2>&1)"
  status=$?
  local problem=""
  [ "$status" -eq "$code" ] || problem="exit $status, wanted $code"
  for target in $ran; do grep -qx "$target" "$work/ran" || problem="$problem; $target did not run"; done
  for target in $notran; do ! grep -qx "$target" "$work/ran" || problem="$problem; $target ran"; done
  for line in "$@"; do pattern="$pattern$line.*"; done
  printf '%s' "$out" | tr '\n' ' ' | grep -q -- "$pattern" || problem="$problem; output not in the order: $*"
  if [ -n "$problem" ]; then
    echo "with \"$fail\" failing: $problem; output:"
    printf '%s\n' "$out"
    fails=$((fails + 1))
  fi
}
all="deps build-asan run-tests build-fuzz run-fuzz build-bench run-bench"
expect 0 "" "$all" "" "output of run-tests" "output of build-fuzz" "output of run-fuzz" \
  "output of build-bench" "output of run-bench" "== phase times" "packages" "benchmarks" "total"
expect 2 "run-tests" "deps build-asan run-tests" "run-fuzz run-bench" "output of run-tests" \
  "== phase times" "tests .*FAILED" "total"
expect 1 "build-fuzz" "deps build-asan run-tests build-fuzz" "run-fuzz build-bench run-bench" \
  "output of build-fuzz" "== phase times" "fuzz build .*FAILED" "total"
expect 1 "build-bench" "$(echo "$all" | sed 's/ run-bench//')" "run-bench" "output of build-bench" \
  "== phase times" "release build .*FAILED" "total"
[ "$fails" -eq 0 ] && echo "make test's run: every case as wanted"
exit "$fails"
