#!/usr/bin/env bash
# The test suite under AddressSanitizer and UBSan, then the threaded tests (the end-to-end runs
# with their workers, the run layer) under ThreadSanitizer; both with gcc, each in a build
# folder of its own (build-asan/, build-tsan/ beside build/, or under TESSALINE_SANITIZER_DIR).
# Any sanitizer report fails the script: it ends the process that made it with a failing
# status, the test program or a host that a test starts; each report also goes to a log file,
# and a log left behind fails the run even when the test that caused it passed.
#   scripts/test-sanitizers.sh [asan|tsan]...   (both when none is named)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
base="${TESSALINE_SANITIZER_DIR:-$root}"
jobs="${TESSALINE_JOBS:-$(nproc)}"
kinds=("$@")
[ "${#kinds[@]}" -gt 0 ] || kinds=(asan tsan)

"$root/scripts/setup.sh" --packages-only

# Configures one sanitizer build; $1 the folder, $2 the compiler and linker flags, the rest
# extra CMake arguments.
configure_with() {
  local build="$1" flags="$2"
  shift 2
  CC=gcc CXX=g++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags" \
    -DCMAKE_MODULE_LINKER_FLAGS="$flags" -DTESSALINE_BUILD_BENCH=OFF "$@" >/dev/null
}

# Runs ctest in $1 on the tests matching $2 (a regular expression) with the sanitizer options
# that follow (NAME=OPTIONS each), report logs in $1/sanitizer-logs. Fails on a failed test or
# on any log.
run_checked() {
  local build="$1" tests="$2"
  shift 2
  local logs="$build/sanitizer-logs" status=0 settings=()
  for setting in "$@"; do
    local name="${setting%%=*}"
    settings+=("$setting:log_path=$logs/${name%_OPTIONS}:log_exe_name=1")
  done
  rm -rf "$logs"
  mkdir -p "$logs"
  env "${settings[@]}" ctest --test-dir "$build" --output-on-failure -j "$jobs" -R "$tests" ||
    status=1
  for log in "$logs"/*; do
    [ -e "$log" ] || continue
    echo "---- sanitizer report: $log" >&2
    head -n 60 "$log" >&2
    status=1
  done
  return "$status"
}

for kind in "${kinds[@]}"; do
  case "$kind" in
    asan)
      build="$base/build-asan"
      configure_with "$build" "-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
      cmake --build "$build" -j "$jobs"
      run_checked "$build" . \
        "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1" \
        "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
      ;;
    tsan)
      build="$base/build-tsan"
      # Only the programs of the threaded tests, which use the scripted converter: the converter
      # library and its dictionaries are not built.
      configure_with "$build" "-fsanitize=thread -fno-omit-frame-pointer" -DTESSALINE_BUILD_CONVERTER=OFF
      cmake --build "$build" -j "$jobs" --target end_to_end_tests run_tests
      # Every test of those two programs, by their suites' names.
      suites="$(for program in end_to_end_tests run_tests; do
                  "$build/tests/bin/$program" --gtest_list_tests | sed -n 's/^\([A-Za-z0-9_/]*\)\.$/\1/p'
                done | paste -sd '|')"
      run_checked "$build" "^($suites)\\." "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1"
      ;;
    *)
      echo "unknown sanitizer build: $kind (asan or tsan)" >&2
      exit 2
      ;;
  esac
done
