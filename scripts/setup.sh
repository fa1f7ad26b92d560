#!/usr/bin/env bash
# Installs what the build needs (Debian packages, when missing), then configures and builds
# everything into build/. Safe to run again: installed packages and an existing build are reused.
set -euo pipefail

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
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build" -G Ninja
cmake --build "$build" -j "${TESSALINE_JOBS:-$(nproc)}"
