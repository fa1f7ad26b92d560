#!/usr/bin/env bash
# The test suite under AddressSanitizer and UBSan, then the threaded tests (the end-to-end runs
# with their workers, the run layer) under ThreadSanitizer; both with gcc, each in a build
# folder of its own (build-asan/, build-tsan/ beside build/, or under TESSALINE_SANITIZER_DIR).
# Any sanitizer report fails the script, also one from a host program or converter library that
# a test starts in a process of its own: every report goes to a log file as well, and a log
# left behind fails the run even when the test that caused it passed.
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

# Runs ctest in $1 with the ctest arguments that follow; fails on a failed test or on any report
# log that is_tolerated does not accept. Logs are named <tool>.<program>.<pid> in
# $1/sanitizer-logs, which the caller empties.
run_checked() {
  local build="$1" logs="$1/sanitizer-logs"
  shift
  local status=0
  ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@" || status=$?
  for log in "$logs"/*; do
    [ -e "$log" ] || continue
    if is_tolerated "$log"; then
      echo "known leak, tolerated: $log"
      continue
    fi
    echo "---- sanitizer report: $log" >&2
    head -n 60 "$log" >&2
    status=1
  done
  return "$status"
}

# The one report let through, until the converter library frees everything at its last unload:
# its GBK tables (a 48-byte object holding 262,144 and 131,072 bytes), made at its first load
# and never freed. The library is unloaded before LeakSanitizer looks at the end of the
# process, so the report names none of its frames and no suppression can match it; it is told
# apart by being exactly that leak, in tessaline-host, and nothing else.
is_tolerated() {
  local log="$1"
  [[ "$(basename "$log")" == asan.tessaline-host.* ]] || return 1
  grep -q "ERROR: LeakSanitizer: detected memory leaks" "$log" || return 1
  grep -q "^SUMMARY: AddressSanitizer: 393264 byte(s) leaked in 3 allocation(s).$" "$log" || return 1
  [ "$(grep -c "^==.*ERROR:" "$log")" -eq 1 ] || return 1
  ! grep -q "runtime error" "$log"
}

for kind in "${kinds[@]}"; do
  case "$kind" in
    asan)
      build="$base/build-asan"
      configure_with "$build" "-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
      cmake --build "$build" -j "$jobs"
      rm -rf "$build/sanitizer-logs"
      mkdir -p "$build/sanitizer-logs"
      asan="halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:log_path=$build/sanitizer-logs/asan:log_exe_name=1"
      export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$build/sanitizer-logs/ubsan:log_exe_name=1"
      # The host tests that run tessaline-host with the converter library show its known leak
      # (is_tolerated): they run on their own, with a report not changing the exit status, so
      # that the log alone decides. Every other test fails on its own report too.
      converter_tests='^(HostCheckTest|HostReviewTest|HostRunTest)\.'
      status=0
      ASAN_OPTIONS="$asan" run_checked "$build" -E "$converter_tests" || status=1
      rm -f "$build"/sanitizer-logs/*
      ASAN_OPTIONS="$asan:exitcode=0" run_checked "$build" -R "$converter_tests" || status=1
      unset UBSAN_OPTIONS
      [ "$status" -eq 0 ] || exit 1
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
      rm -rf "$build/sanitizer-logs"
      mkdir -p "$build/sanitizer-logs"
      TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:log_path=$build/sanitizer-logs/tsan:log_exe_name=1" \
        run_checked "$build" -R "^($suites)\\."
      ;;
    *)
      echo "unknown sanitizer build: $kind (asan or tsan)" >&2
      exit 2
      ;;
  esac
done
