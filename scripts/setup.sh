#!/usr/bin/env bash
# Installs what the build needs (Debian packages, when missing), then configures and builds
# everything into build/. Safe to run again: installed packages and an existing build are reused.
# With --packages-only [PACKAGE...] it installs the build's packages and the ones named, and
# builds nothing: the sanitizer and fuzzing scripts configure build folders of their own.
# TESSALINE_JOBS caps the build's parallel jobs (default: every processor), for shared machines.
set -euo pipefail

packages_only=0
extra=()
if [ "${1:-}" = "--packages-only" ]; then
  packages_only=1
  shift
  extra=("$@")
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TESSALINE_BUILD_DIR:-$root/build}"

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev
  libshp-dev
  libopencc-dev libopencc-data opencc
  rime-data-pinyin-simp rime-data-luna-pinyin rime-data-terra-pinyin rime-data-jyut6ping3
  python3-jieba unicode-data bzip2 libbz2-dev
  python3-dbfread
  chromium                 # the headless browser the review-page test opens
  fonts-wqy-microhei       # a Chinese font, so that the browser draws the review page's names
)

missing=()
for p in "${packages[@]}" "${extra[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ "$packages_only" -eq 0 ] || exit 0

# The converter's development sets sit beside the checkout in this workplace.
eval_sets=()
[ -d "$root/../shared/eval" ] && eval_sets=(-DGLOSSMERE_EVAL_DIR="$(cd "$root/../shared/eval" && pwd)")
cmake -S "$root" -B "$build" -G Ninja "${eval_sets[@]}"
cmake --build "$build" -j "${TESSALINE_JOBS:-$(nproc)}"
