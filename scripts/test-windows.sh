#!/usr/bin/env bash
# The Windows builds and their tests: installs what is missing (scripts/setup-windows.sh),
# cross-builds x86_64 and i686 into build-win64/ and build-win32/ (TESSALINE_WIN_BUILD_ROOT
# moves both), checks the export and import tables of both plug-in DLLs and both converter
# DLLs, runs each suite under Wine with the Chinese locale (code page 936), then its end-to-end
# tests again under C.UTF-8 (code page 1252), to show that the system code page does not
# matter. The i686 programs need 32-bit Wine, which runs in a cached i386 chroot
# (scripts/i386-wine.sh; root only, the machine itself never gets the i386 architecture);
# TESSALINE_SKIP_I686_TESTS=1 builds and checks i686 without running it. A run that did not
# print a known token of ctest and GoogleTest counts as failed: a program Wine cannot start may
# exit 0 without output.
#
# The converter's dictionaries are built on Linux only: the Windows builds take the dicts/ of
# the Linux build (TESSALINE_BUILD_DIR, default build/; scripts/setup.sh makes it when it is
# missing), whose converter runs are recorded first, so that the Windows runs can be matched
# with them byte for byte.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
builds="${TESSALINE_WIN_BUILD_ROOT:-$root}"
linux_build="${TESSALINE_BUILD_DIR:-$root/build}"
jobs="${TESSALINE_JOBS:-8}"
"$root/scripts/setup-windows.sh"

echo "== Linux: the dictionaries and the recorded converter runs"
if [ ! -f "$linux_build/bin/dicts/lexicon.bin" ] || [ ! -x "$linux_build/tests/bin/glossmere_run_tests" ]; then
  TESSALINE_BUILD_DIR="$linux_build" TESSALINE_JOBS="$jobs" "$root/scripts/setup.sh"
fi
cmake --build "$linux_build" -j "$jobs" --target glossmere_dicts glossmere_run_tests
"$linux_build/tests/bin/glossmere_run_tests" --gtest_brief=1
dicts="$linux_build/bin/dicts"
record="$linux_build/tests/converter-runs"

# Wine keeps its state in a prefix of this build's own, never the user's ~/.wine.
export WINEPREFIX="$builds/build-win64/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$builds/build-win64"

i386="$root/scripts/i386-wine.sh"
i386_used=0
stop_wine() {
  wineserver -k >/dev/null 2>&1 || true
  if [ "$i386_used" -eq 1 ]; then
    WINEPREFIX="$builds/build-win32/wine-prefix" "$i386" stop-server
    "$i386" unmount
  fi
}
trap stop_wine EXIT

# The Wine server is started detached from every pipe before anything runs under it: its
# helpers would otherwise hold ctest's pipes open, and each test would wait for them.
start_wine() {  # locale [i386]
  if [ "${2:-}" = i386 ]; then
    WINEPREFIX="$builds/build-win32/wine-prefix" LC_ALL="$1" "$i386" run wineboot --init </dev/null >/dev/null 2>&1 || true
    WINEPREFIX="$builds/build-win32/wine-prefix" LC_ALL="$1" "$i386" start-server
    WINEPREFIX="$builds/build-win32/wine-prefix" LC_ALL="$1" "$i386" run cmd /c exit </dev/null >/dev/null 2>&1 || true
    return
  fi
  LC_ALL="$1" wineboot --init </dev/null >/dev/null 2>&1 || true
  LC_ALL="$1" wineserver -p </dev/null >/dev/null 2>&1 || true
  LC_ALL="$1" wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

configure_and_build() {  # toolchain build-folder [cmake options...]
  local toolchain="$1" build="$2"
  shift 2
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$toolchain" \
        -DTESSALINE_BUILD_BENCH=OFF -DTESSALINE_BUILD_CONVERTER=ON -DGLOSSMERE_PREBUILT_DICTS="$dicts" -DGLOSSMERE_LINUX_RUN_RECORD="$record" \
        "${launcher[@]}" "$@" >/dev/null
  cmake --build "$build" -j "$jobs"
}

# Exactly the expected exports, undecorated, and imports of system DLLs only (the C++ runtime,
# libgcc and winpthread are linked in).
plugin_exports="QZRCompile QZRDestroy QZRGetHandle QZRGetInfo "
converter_exports="GMRLoadGlossmere GMTranslateName GMUnloadGlossmere "
check_tables() {  # objdump dll [expected exports, sorted, each followed by a blank]
  local objdump="$1" dll="$2" expected="${3:-$plugin_exports}"
  local dump exports imports
  dump="$("$objdump" -p "$dll")"
  exports="$(printf '%s\n' "$dump" | sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' |
             sed -n 's/^[[:space:]]*\[[[:space:]]*[0-9]*\][[:space:]]*//p' | sort | tr '\n' ' ')"
  if [ "$exports" != "$expected" ]; then
    echo "FAIL: $dll exports: $exports" >&2
    return 1
  fi
  imports="$(printf '%s\n' "$dump" | sed -n 's/^[[:space:]]*DLL Name: //p' | sort -u | tr '\n' ' ')"
  for name in $imports; do
    case "$(printf '%s' "$name" | tr 'A-Z' 'a-z')" in
      kernel32.dll | msvcrt.dll | user32.dll | advapi32.dll | shell32.dll | ws2_32.dll | ntdll.dll) ;;
      *) echo "FAIL: $dll imports $name, not a system DLL" >&2; return 1 ;;
    esac
  done
  echo "ok: $(basename "$dll") exports $exports; imports $imports"
}

# ctest's run, refused unless GoogleTest itself spoke and ctest counted tests.
run_ctest() {  # locale build [ctest options...]
  local locale="$1" build="$2" log
  shift 2
  log="$(mktemp)"
  if [ "$build" = "$builds/build-win32" ]; then start_wine "$locale" i386; else start_wine "$locale"; fi
  set +e
  LC_ALL="$locale" ctest --test-dir "$build" --timeout 120 -j "$jobs" --output-on-failure "$@" </dev/null 2>&1 | tee "$log"
  local status="${PIPESTATUS[0]}"
  set -e
  if [ "$status" -ne 0 ]; then rm -f "$log"; return "$status"; fi
  if ! grep -q "tests passed" "$log" || grep -q "out of 0$" "$log" || grep -q "No tests were found" "$log"; then
    echo "FAIL: the Wine run under $locale ran no test" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
}

echo "== x86_64: build"
start_wine zh_CN.UTF-8  # test discovery runs the test programs at build time
LC_ALL=zh_CN.UTF-8 configure_and_build mingw-x86_64.cmake "$builds/build-win64"
check_tables x86_64-w64-mingw32-objdump "$builds/build-win64/bin/Tessaline.dll"
check_tables x86_64-w64-mingw32-objdump "$builds/build-win64/bin/GlossmereToolDLL.dll" "$converter_exports"
stop_wine

end_to_end="CompileRunTest|ApplyConversionTest|HostProgramTest|ExportsTest|WindowsPlatformTest|ConverterRunTest|LoadTest"

# On a loaded machine a program Wine starts can now and then die before its first line (seen
# once in CI: a host that printed nothing and left no exit status, while the same test's second
# host run passed; never in 200 runs of the host tests here). A failed test is run once more;
# ctest prints the failed attempt and the test support names the status the child ended with,
# so a fault of our own still shows as a failure that repeats.
echo "== x86_64: the whole suite under Wine, code page 936 (LC_ALL=zh_CN.UTF-8)"
run_ctest zh_CN.UTF-8 "$builds/build-win64" --repeat until-pass:2
stop_wine

echo "== x86_64: the end-to-end tests under Wine, code page 1252 (LC_ALL=C.UTF-8)"
run_ctest C.UTF-8 "$builds/build-win64" -R "$end_to_end" --repeat until-pass:2
stop_wine

if [ "${TESSALINE_SKIP_I686_TESTS:-0}" = 1 ] || [ "$(id -u)" -ne 0 ]; then
  echo "== i686: build (its tests need root for the i386 chroot: sudo $0)"
  configure_and_build mingw-i686.cmake "$builds/build-win32" -DTESSALINE_BUILD_TESTS=OFF
  check_tables i686-w64-mingw32-objdump "$builds/build-win32/bin/Tessaline.dll"
  check_tables i686-w64-mingw32-objdump "$builds/build-win32/bin/GlossmereToolDLL.dll" "$converter_exports"
  exit 0
fi

echo "== i686: build, with 32-bit Wine in the i386 chroot"
"$i386" setup
i386_used=1
# The chroot sees the sources, the builds and the Linux build's dictionaries and record.
mounts=("$root")
for dir in "$builds" "$linux_build"; do
  case "$dir/" in "$root"/*) ;; *) mounts+=("$dir") ;; esac
done
"$i386" mount "${mounts[@]}"
export WINEPREFIX="$builds/build-win32/wine-prefix"
mkdir -p "$builds/build-win32"
start_wine zh_CN.UTF-8 i386
LC_ALL=zh_CN.UTF-8 configure_and_build mingw-i686.cmake "$builds/build-win32" -DTESSALINE_BUILD_TESTS=ON \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=$i386;run"
check_tables i686-w64-mingw32-objdump "$builds/build-win32/bin/Tessaline.dll"
check_tables i686-w64-mingw32-objdump "$builds/build-win32/bin/GlossmereToolDLL.dll" "$converter_exports"

# Under 32-bit Wine a test process now and then (about one in 700) faults after its last
# test has passed, while it exits; the same program alone does not, in hundreds of runs. A
# failed test is run once more there; ctest names every test that needed it.
echo "== i686: the whole suite under 32-bit Wine, code page 936 (LC_ALL=zh_CN.UTF-8)"
run_ctest zh_CN.UTF-8 "$builds/build-win32" --repeat until-pass:2
WINEPREFIX="$builds/build-win32/wine-prefix" "$i386" stop-server

echo "== i686: the end-to-end tests under 32-bit Wine, code page 1252 (LC_ALL=C.UTF-8)"
run_ctest C.UTF-8 "$builds/build-win32" -R "$end_to_end" --repeat until-pass:2
