#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ (beside build/, or TESSALINE_FUZZ_BUILD_DIR)
# and runs each over its committed seeds in fuzz/corpus/<target>/ for FUZZ_SECONDS seconds (60
# unless set). New inputs go to a scratch corpus in the build folder, never into the committed
# seeds. A crash, a sanitizer report or a broken invariant fails the script; the input that
# caused it is left in build-fuzz/findings/<target>/ and named in the output.
#   scripts/fuzz.sh [TARGET...]        (every target when none is named)
#   FUZZ_SECONDS=300 FUZZ_FORK=6 FUZZ_SEED=0 scripts/fuzz.sh rule_file_fuzz   (longer, in 6
#   processes, from a random seed)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TESSALINE_FUZZ_BUILD_DIR:-$root/build-fuzz}"
jobs="${TESSALINE_JOBS:-$(nproc)}"
seconds="${FUZZ_SECONDS:-60}"
fork="${FUZZ_FORK:-0}"
# The same seed every run, so that a CI run's verdict does not change with the luck of the draw;
# FUZZ_SEED=0 lets libFuzzer pick one (for the longer runs that look for new inputs).
seed="${FUZZ_SEED:-1}"
all=(apply_rule_fuzz rule_file_fuzz job_list_fuzz transforms_fuzz english_fuzz)
targets=("$@")
[ "${#targets[@]}" -gt 0 ] || targets=("${all[@]}")

# clang 14 with its sanitizer and libFuzzer runtimes; llvm for the symbolizer of the reports.
"$root/scripts/setup.sh" --packages-only clang-14 libclang-rt-14-dev llvm-14

CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTESSALINE_FUZZ=ON -DTESSALINE_BUILD_TESTS=OFF -DTESSALINE_BUILD_CONVERTER=OFF \
  -DTESSALINE_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target "${targets[@]}"

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export ASAN_SYMBOLIZER_PATH="${ASAN_SYMBOLIZER_PATH:-$(command -v llvm-symbolizer-14 || true)}"
# Seeds the tree holds elsewhere: the example rule files, the malformed-table fixtures.
extra_seeds() {
  case "$1" in
    rule_file_fuzz) echo "$root/examples/rules" ;;
    apply_rule_fuzz) echo "$root/tests/data/dbf" ;;
  esac
}

status=0
for target in "${targets[@]}"; do
  seeds=("$root/fuzz/corpus/$target")
  extra="$(extra_seeds "$target")"
  [ -z "$extra" ] || seeds+=("$extra")
  scratch="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$scratch" "$findings"
  options=(-max_total_time="$seconds" -seed="$seed" -max_len=4096 -timeout=10 -rss_limit_mb=2048
           -artifact_prefix="$findings/" -print_final_stats=1)
  [ "$fork" -eq 0 ] || options+=(-fork="$fork" -ignore_crashes=0)
  echo "== $target: ${seconds}s"
  if ! (cd "$build" && "$build/fuzz/$target" "${options[@]}" "$scratch" "${seeds[@]}" \
          >"$build/$target.log" 2>&1); then
    echo "$target failed; the input is in $findings:" >&2
    ls "$findings" >&2
    tail -n 60 "$build/$target.log" >&2
    status=1
    continue
  fi
  grep -E "^stat::number_of_executed_units|^#[0-9]+.*DONE|^INFO: fuzzed for" "$build/$target.log" | tail -n 2 || true
done
exit "$status"
