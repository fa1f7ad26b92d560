#!/usr/bin/env bash
# converter-identity.sh BASE_BUILD NEW_BUILD [WORK_DIR]: converts the same names with the
# converter command line of two builds and compares every line. For a change meant to keep every
# output as it is (a faster path, a cache): any difference is printed and the script fails.
#
# Names (UTF-8, one a line): generated point-of-interest names (bench/make_names.py), the name
# parts of bench/bench-names.txt, the names of the converter's own tables (glossmere/data), the
# real-data evaluation names (bench/real_names, its held-out set gold_test6.tsv left out), their
# traditional forms (opencc s2t), and names joined from two of them, with Latin letters, digits
# and brackets between, so that names of several runs are there too.
# Each list of modes (three codes the converter refuses among them) converts every name by each mode in turn on one converter, as the steps of
# a record do, in several orders; every mode also runs alone; each under several kind texts.
# Environment: NAMES (generated names, default 40000), JOBS (default 8).
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 BASE_BUILD NEW_BUILD [WORK_DIR]" >&2
  exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
base="$(cd "$1" && pwd)"
new="$(cd "$2" && pwd)"
work="${3:-$new/converter-identity}"
names_count="${NAMES:-40000}"
jobs="${JOBS:-8}"
for b in "$base" "$new"; do
  if [ ! -x "$b/glossmere/glossmere_convert" ]; then
    echo "missing $b/glossmere/glossmere_convert: build it first" >&2
    exit 1
  fi
done
rm -rf "$work"
mkdir -p "$work/base" "$work/new"

# ---- Names -----------------------------------------------------------------------------------
list="$work/names.txt"
{
  python3 "$here/make_names.py" "$root" "$names_count" 11 | cut -f1
  grep -v '^#' "$here/bench-names.txt" | grep -v '^\[' | cut -f1
  for t in "$root"/glossmere/data/*.tsv; do
    grep -v '^#' "$t" | cut -f1-3 | tr '\t' '\n'
  done
  for t in "$here"/real_names/*.tsv; do
    [ "$(basename "$t")" = gold_test6.tsv ] && continue
    grep -v '^#' "$t" | cut -f2
  done
} | grep -P '[\x{4E00}-\x{9FFF}]' | awk '!seen[$0]++' > "$work/plain.txt"
if command -v opencc > /dev/null; then
  opencc -c s2t.json < "$work/plain.txt" > "$work/traditional.txt"
else
  : > "$work/traditional.txt"
fi
# Two names joined, with what real names put between their parts.
python3 - "$work/plain.txt" > "$work/joined.txt" << 'EOF'
import random, sys
names = [l.rstrip("\n") for l in open(sys.argv[1], encoding="utf-8")]
rng = random.Random(5)
seps = ["", "", "", "（", "(", " ", "A座", "3号", "7天", "KFC", "·", "、", "－", "第二"]
for _ in range(min(30000, len(names))):
    a, b = rng.choice(names), rng.choice(names)
    s = rng.choice(seps)
    close = "）" if s == "（" else ")" if s == "(" else ""
    print(a + s + b + close)
EOF
cat "$work/plain.txt" "$work/traditional.txt" "$work/joined.txt" | awk '!seen[$0]++' > "$list"
# A smaller share for the runs of every mode alone and of every mode in a row.
awk 'NR % 4 == 1' "$list" > "$work/some.txt"

# ---- Runs ------------------------------------------------------------------------------------
all_modes="0x40601,0x40701,0x406D8,0x407D8,0x40604,0x40704,0x40684,0x40784,0x4065A,0x4075A,0x4065E,0x4075E"
all_modes="$all_modes,0x42401,0x42501,0x42405,0x42505,0x6065A,0x6075A,0x6065E,0x6075E,0x601,0x42701"
all_modes="$all_modes,0x800000,0x10000000,0x20000000,0x40602,0x4065B,0x12345"
reversed_modes="$(echo "$all_modes" | tr ',' '\n' | tac | paste -sd, -)"
gbk() { printf '%s' "$1" | iconv -f UTF-8 -t GBK; }
kinds=("" "road" "$(gbk 行政区)" "110000" "140100" "230100" "water" "$(gbk 小区)")

runs="$work/runs.txt"
: > "$runs"
for k in "${!kinds[@]}"; do
  for modes in 0x40601,0x4065A,0x40604 0x40604,0x4065A,0x40601 0x4065A,0x40601,0x40604 \
      0x4065A,0x4065E,0x40684,0x406D8 0x40601,0x800000,0x4065A,0x10000000,0x40604,0x20000000,0x4065E; do
    echo "$k $modes names.txt" >> "$runs"
  done
  echo "$k $all_modes some.txt" >> "$runs"
  echo "$k $reversed_modes some.txt" >> "$runs"
  for m in $(echo "$all_modes" | tr ',' ' '); do
    echo "$k $m some.txt" >> "$runs"
  done
done

run_one() {  # BUILD OUT_DIR KIND_INDEX MODES LIST
  local out="$2/k$3-${4//,/_}-$5.out"
  "$1/glossmere/glossmere_convert" "$1/bin/dicts" "$4" "${kinds[$3]}" < "$work/$5" > "$out"
}
fail=0
n=0
while read -r k modes file; do
  for side in base new; do
    build="$base"
    [ "$side" = new ] && build="$new"
    run_one "$build" "$work/$side" "$k" "$modes" "$file" &
    n=$((n + 1))
    if [ "$n" -ge "$jobs" ]; then
      wait -n
      n=$((n - 1))
    fi
  done
done < "$runs"
wait

lines=0
for f in "$work"/base/*.out; do
  g="$work/new/$(basename "$f")"
  lines=$((lines + $(wc -l < "$f")))
  if ! cmp -s "$f" "$g"; then
    echo "DIFFERENT: $(basename "$f")"
    diff "$f" "$g" | head -20
    fail=1
  fi
done
echo "names: $(wc -l < "$list") ($(wc -l < "$work/some.txt") in the runs of single modes); runs: $(wc -l < "$runs"); conversions compared: $lines"
if [ "$fail" -ne 0 ]; then
  echo "outputs differ" >&2
  exit 1
fi
echo "all outputs identical"
