#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz": clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for a bounded time, starting from a
# scratch copy of its committed corpus so that the repository stays clean.
#
#   scripts/fuzz.sh [SECONDS]   seconds per target (default $MIRAVEL_FUZZ_SECONDS or 60)
#
# MIRAVEL_FUZZ_BUILD_DIR builds elsewhere than build/fuzz, MIRAVEL_FUZZ_JOBS
# sets the build's parallel jobs (as many as the machine has cores). Every
# target draws on one thread and runs in one process, so as many targets run
# at once as there are cores (MIRAVEL_FUZZ_PARALLEL sets another number), each
# with a core to itself for its whole time. Inputs that crash, leak or time
# out are kept in <build>/fuzz-artifacts; new corpus entries found on the way
# are discarded (minimise worthwhile ones with -minimize_crash=1 or -merge=1
# and add them to fuzz/corpus by hand). Prints each target's executions and
# executions a second; exits non-zero when any target failed.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-${MIRAVEL_FUZZ_SECONDS:-60}}
bash scripts/setup.sh clang libclang-rt-14-dev

build=${MIRAVEL_FUZZ_BUILD_DIR:-build/fuzz}
cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" --target fuzz_targets -j "${MIRAVEL_FUZZ_JOBS:-$(nproc)}"

artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan_suppressions.txt}

# A single input takes milliseconds; the first one, which also builds the
# tables and loads the fonts, well under a second on one idle core. The
# timeout leaves room for a machine many times busier than that.
timeout=60
parallel=${MIRAVEL_FUZZ_PARALLEL:-$(nproc)}

# Runs one target over a scratch copy of its corpus; its log and exit status
# go to $scratch/<name>.log and .status.
fuzz_one() {
  local target=$1 name status=0
  name=$(basename "$target" _fuzz)
  cp -r "fuzz/corpus/$name" "$scratch/$name"
  local options=(-max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb=2048 -print_final_stats=1
    -artifact_prefix="$artifacts/$name-")
  [ -f "fuzz/$name.dict" ] && options+=(-dict="fuzz/$name.dict")
  echo "== $name: ${seconds} s"
  "$target" "${options[@]}" "$scratch/$name" >"$scratch/$name.log" 2>&1 || status=$?
  echo "$status" >"$scratch/$name.status"
}

targets=("$build"/fuzz/*_fuzz)
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$parallel" ]; then
    wait -n
    running=$((running - 1))
  fi
  fuzz_one "$target" &
  running=$((running + 1))
done
wait

total=0
failed=()
report=()
for target in "${targets[@]}"; do
  name=$(basename "$target" _fuzz)
  status=$(cat "$scratch/$name.status")
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$scratch/$name.log" | tail -n 1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$scratch/$name.log" | tail -n 1)
  if [ "$status" -ne 0 ]; then
    failed+=("$name")
    tail -n 60 "$scratch/$name.log"
    echo "!! $name failed (exit $status); the input is in $artifacts/"
  fi
  report+=("$(printf '%-18s %12s executions %8s exec/s' "$name" "${runs:-?}" "${rate:-?}")")
  total=$((total + ${runs:-0}))
done

echo "== executions"
printf '%s\n' "${report[@]}"
printf '%-18s %12s executions\n' total "$total"
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed: ${failed[*]}"
  exit 1
fi
