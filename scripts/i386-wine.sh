#!/usr/bin/env bash
# 32-bit Wine for the i686 test programs, in an isolated i386 Debian chroot built from Debian's
# packages and cached between runs (TESSALINE_I386_CHROOT, default /var/cache/tessaline/i386-chroot),
# so that the machine itself never gets the i386 architecture. Needs root.
#   i386-wine.sh setup          builds the chroot when it is missing (debootstrap, wine32, locale)
#   i386-wine.sh mount DIR...   makes /proc, /dev and the folders DIR... visible inside, at the same paths
#   i386-wine.sh unmount        undoes every mount this script made
#   i386-wine.sh start-server | stop-server   the Wine server of WINEPREFIX inside
#   i386-wine.sh run PROGRAM ARGS...   runs a Windows program with 32-bit Wine inside, in the
#                               current folder, with this environment's LC_ALL, WINEPREFIX and WINEDEBUG
#                               (the CMAKE_CROSSCOMPILING_EMULATOR of the i686 test build)
set -euo pipefail

chroot_dir="${TESSALINE_I386_CHROOT:-/var/cache/tessaline/i386-chroot}"
# The chroot comes from the archive this machine's own apt already uses (the first one its
# sources name), unless TESSALINE_DEBIAN_MIRROR says otherwise.
apt_mirror() {
  local uri=""
  if ls /etc/apt/sources.list.d/*.sources >/dev/null 2>&1; then
    uri="$(awk 'tolower($1) == "uris:" { print $2; exit }' /etc/apt/sources.list.d/*.sources)"
  fi
  if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
    uri="$(awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i !~ /^\[/) { print $i; exit } }' /etc/apt/sources.list)"
  fi
  printf '%s\n' "$uri"
}
mirror="${TESSALINE_DEBIAN_MIRROR:-$(apt_mirror)}"
suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"

mounted() { grep -q " $1 " /proc/self/mounts; }

case "${1:-}" in
  setup)
    if [ -x "$chroot_dir/usr/bin/wine" ] && [ -f "$chroot_dir/.tessaline-ready" ]; then exit 0; fi
    if [ -z "$mirror" ]; then
      echo "i386-wine.sh: no Debian archive in this machine's apt sources; set TESSALINE_DEBIAN_MIRROR" >&2
      exit 1
    fi
    command -v debootstrap >/dev/null 2>&1 ||
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
    rm -rf "$chroot_dir.new"
    mkdir -p "$(dirname "$chroot_dir")"
    echo "building the i386 chroot for 32-bit Wine in $chroot_dir (once)"
    debootstrap --arch=i386 --variant=minbase "$suite" "$chroot_dir.new" "$mirror" >/dev/null
    cp /etc/resolv.conf "$chroot_dir.new/etc/resolv.conf"
    mount -t proc proc "$chroot_dir.new/proc"
    trap 'umount "$chroot_dir.new/proc" 2>/dev/null || true' EXIT
    chroot "$chroot_dir.new" /bin/sh -c '
      apt-get update -qq &&
      DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends wine wine32 locales >/dev/null &&
      sed -i "s/^# *\(zh_CN.UTF-8 UTF-8\)/\1/" /etc/locale.gen && locale-gen >/dev/null'
    umount "$chroot_dir.new/proc"
    trap - EXIT
    touch "$chroot_dir.new/.tessaline-ready"
    rm -rf "$chroot_dir"
    mv "$chroot_dir.new" "$chroot_dir"
    ;;
  mount)
    shift
    mounted "$chroot_dir/proc" || mount -t proc proc "$chroot_dir/proc"
    mounted "$chroot_dir/dev" || mount --rbind /dev "$chroot_dir/dev"
    for dir in "$@"; do
      mkdir -p "$chroot_dir$dir"
      mounted "$chroot_dir$dir" || mount --bind "$dir" "$chroot_dir$dir"
    done
    ;;
  unmount)
    # Deepest first, so that nested mounts go before their parents.
    grep " $chroot_dir/" /proc/self/mounts | awk '{print $2}' | sort -r | while read -r point; do
      umount -l "$point" 2>/dev/null || true
    done
    ;;
  start-server | stop-server)
    flag=-p
    [ "$1" = stop-server ] && flag=-k
    chroot "$chroot_dir" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root LC_ALL="${LC_ALL:-C.UTF-8}" \
      WINEPREFIX="${WINEPREFIX:?}" WINEDEBUG=-all wineserver "$flag" </dev/null >/dev/null 2>&1 || true
    ;;
  run)
    shift
    exec chroot "$chroot_dir" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root \
      LC_ALL="${LC_ALL:-C.UTF-8}" WINEPREFIX="${WINEPREFIX:?}" WINEDEBUG="${WINEDEBUG:--all}" \
      WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-}" \
      /bin/sh -c 'cd "$1" && shift && exec wine "$@"' sh "$PWD" "$@"
    ;;
  *)
    echo "usage: $0 setup | mount DIR... | unmount | start-server | stop-server | run PROGRAM ARGS..." >&2
    exit 2
    ;;
esac
