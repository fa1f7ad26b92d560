#!/usr/bin/env bash
# run-all.sh BUILD_DIR: the whole-run benchmark. Generates realistic work, runs it through
# BUILD_DIR/bin/tessaline-host and its peers, and prints every figure beside its target, as
# ratios taken in this one invocation. Nothing is asserted; it only prints.
#
# Work (under BUILD_DIR/run-all, removed and made again each time):
#   one/POI.DBF         RECORDS records (default 1,000,000) of point-of-interest names from
#                       bench/make_names.py (most distinct, a few repeated often, about six
#                       characters), their pinyin in ROMAN as an earlier step leaves it
#   folders/F01..F64    FOLDERS work folders (default 64) of FOLDER_RECORDS records each
#                       (default 100,000): eight different tables, each folder a copy of one
# Figures, each repeated (BENCH_REPEAT, default 5; median with min and max):
#   one table, one worker (taskset -c BENCH_CPU), per kind with bench/rules/规则-<kind>.xml:
#     width      TR_UPP ROMAN -> ROMAN_UP, beside the physical limit (bench/baselines/
#                physical_limit: 1 MiB positioned reads and writes, the same transform), a bare
#                shapelib loop (bench/baselines/shapelib_loop) and GDAL's SQL UPDATE with
#                SHAPE_ENCODING CP936 (when ogrinfo is installed: Debian's gdal-bin). Without
#                the encoding GDAL reads GBK as Latin-1 and its UPPER() changes the second bytes
#                that look like small letters: the run checks that on NAME and prints it.
#     bilingual  TR_PY, TR_ENG and TR_CTN of NAME (three steps)
#     simp-trad  TR_COMP NAME -> FT_NAME, then TR_SIMP FT_NAME -> JT_NAME (two steps)
#   many folders, bilingual: 8 x W folders on W workers (taskset -c BENCH_CPU..BENCH_CPU+W-1) for W = 1, 2, 4, 8
#     up to BENCH_MAX_WORKERS (default the smaller of 8 and the processors from BENCH_CPU on), so every
#     worker has the same work; throughput beside 0.8 x W x the one-worker throughput
#   peak resident memory of every run (/usr/bin/time), per worker beyond the shared data
#   the converter's cache of recent names: its hit rate on the one table's names in their
#   order and the conversion time it saves (bench/recent_names_bench.cc)
# Environment: BENCH_REPEAT, BENCH_GDAL_REPEAT (default 3), BENCH_MAX_WORKERS, RECORDS,
# FOLDERS, FOLDER_RECORDS, BENCH_CPU (default 0: the processor of the one-table runs and the
# first of the many-folders runs; choose a quiet one on a shared machine), BENCH_KINDS (default "width bilingual simp-trad"), BENCH_WRAP (a
# command put before the host in the one-table runs, e.g. "perf record -g -o perf.data --"),
# BENCH_KEEP=1 keeps the converted tables and reports of the last repetition of each run.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="$(cd "$1" && pwd)"
cpu0="${BENCH_CPU:-0}"
records="${RECORDS:-1000000}"
folders="${FOLDERS:-64}"
folder_records="${FOLDER_RECORDS:-100000}"
repeat="${BENCH_REPEAT:-5}"
gdal_repeat="${BENCH_GDAL_REPEAT:-3}"
cpus="$(nproc)"
free_cpus=$(( cpus - cpu0 ))
if [ "$free_cpus" -lt 1 ]; then
  echo "BENCH_CPU=$cpu0: this machine has processors 0 to $(( cpus - 1 ))" >&2
  exit 2
fi
max_workers="${BENCH_MAX_WORKERS:-$(( free_cpus < 8 ? free_cpus : 8 ))}"
kinds="${BENCH_KINDS:-width bilingual simp-trad}"
host="$build/bin/tessaline-host"
make_tables="$build/examples/make_example_tables"
convert_tool="$build/glossmere/glossmere_convert"
limit_tool="$build/bench/physical_limit"
shapelib_tool="$build/bench/shapelib_loop"
for tool in "$host" "$make_tables" "$convert_tool" "$limit_tool" "$shapelib_tool" /usr/bin/time; do
  if [ ! -x "$tool" ]; then
    echo "missing $tool: build the project first (cmake --build $build); /usr/bin/time is Debian's time" >&2
    exit 1
  fi
done
have_gdal=0
command -v ogrinfo > /dev/null && have_gdal=1

work="$build/run-all"
rm -rf "$work"
mkdir -p "$work/names" "$work/one" "$work/templates" "$work/folders" "$work/runs" "$build/bin/Reports"
log() { printf '%s\n' "$*" >&2; }

load_start="$(cut -d' ' -f1-3 /proc/loadavg)"

# ---- Work ------------------------------------------------------------------------------------
log "generating $records names for one table and 8 x $folder_records for the folders ..."
python3 "$here/make_names.py" "$root" "$records" 1 > "$work/names/one.tsv"
for t in 1 2 3 4 5 6 7 8; do
  python3 "$here/make_names.py" "$root" "$folder_records" $(( t + 1 )) > "$work/names/t$t.tsv"
done
cut -f1 "$work/names/one.tsv" | sort -u | grep -v '^$' > "$work/names/distinct.txt" || true
"$convert_tool" "$build/bin/dicts" 0x40601 < "$work/names/distinct.txt" | cut -f1,3 > "$work/names/roman.tsv"
distinct=$(wc -l < "$work/names/distinct.txt")

log "writing the tables ..."
mkdir -p "$work/one/tsv" "$work/one/dbf"
python3 "$here/make_table_tsv.py" full "$work/names/one.tsv" "$work/names/roman.tsv" 0 > "$work/one/tsv/POI.tsv"
"$make_tables" "$work/one/tsv" "$work/one/dbf" > /dev/null
rm -rf "$work/one/tsv"
for t in 1 2 3 4 5 6 7 8; do
  mkdir -p "$work/templates/T$t/tsv" "$work/templates/T$t/dbf"
  # Guangdong's folders carry area flag 1.
  python3 "$here/make_table_tsv.py" bilingual "$work/names/t$t.tsv" /dev/null $(( t % 2 )) > "$work/templates/T$t/tsv/POI.tsv"
  "$make_tables" "$work/templates/T$t/tsv" "$work/templates/T$t/dbf" > /dev/null
  rm -rf "$work/templates/T$t/tsv"
done
units=()
for (( i = 1; i <= folders; ++i )); do
  unit="$(printf 'F%02d' "$i")"
  units+=("$unit")
  mkdir -p "$work/folders/$unit"
  cp "$work/templates/T$(( (i - 1) % 8 + 1 ))/dbf/POI.DBF" "$work/folders/$unit/"
done
table_bytes=$(stat -c %s "$work/one/dbf/POI.DBF")

# ---- Measuring -------------------------------------------------------------------------------
# Each measurement appends one number to a file; summary FILE prints "median min max".
summary() {
  sort -g "$1" | awk '{ v[NR] = $1 } END {
    m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "%.4f %.4f %.4f\n", m, v[1], v[NR] }'
}

label_kind() {  # LABEL -> the rule file's kind
  case "$1" in
    width) echo 全半角转换 ;;
    bilingual) echo 双语转换 ;;
    simp-trad) echo 简繁体转换 ;;
  esac
}

# host_run NAME KIND CPUS UNIT... : one run of tessaline-host over fresh copies of the units'
# tables (a unit "one" is the one-table work). Appends wall seconds to NAME.wall and peak RSS
# (KiB) to NAME.rss; the run's folder stays as runs/NAME (tables under work/, reports/).
host_run() {
  local name="$1" kind="$2" cpu_list="$3"
  shift 3
  local run="$work/runs/$name"
  rm -rf "$run"
  mkdir -p "$run/fixed" "$run/variable" "$run/data" "$run/reports" "$run/work"
  iconv -f UTF-8 -t GBK "$here/rules/规则-$kind.xml" > "$run/fixed/规则-$kind.xml"
  {
    printf '%s/\n' "$run/work"
    printf '%s\n' "$@"
  } | iconv -f UTF-8 -t GBK > "$run/data/jobs.txt"
  local unit
  for unit in "$@"; do
    mkdir -p "$run/work/$unit"
    if [ "$unit" = one ]; then
      cp "$work/one/dbf/POI.DBF" "$run/work/one/"
    else
      cp "$work/folders/$unit/POI.DBF" "$run/work/$unit/"
    fi
  done
  # The copies are in the page cache: the run reads and writes warm, as the targets assume.
  local before="$run/.reports-before"
  ls -1 "$build/bin/Reports" > "$before"
  local -a wrap=()
  [ -n "${BENCH_WRAP:-}" ] && [ "$unit" = one ] && read -r -a wrap <<< "$BENCH_WRAP"
  local start end status=0
  start=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$run/.rss" taskset -c "$cpu_list" "${wrap[@]}" "$host" run \
    --fixed "$run/fixed" --variable "$run/variable" --data "$run/data" > "$run/host.log" 2>&1 || status=$?
  end=$(date +%s%N)
  if [ "$status" != 0 ]; then
    log "$name: tessaline-host ended with status $status:"
    cat "$run/host.log" >&2
  fi
  while IFS= read -r report; do
    grep -qxF "$report" "$before" || mv "$build/bin/Reports/$report" "$run/reports/"
  done < <(ls -1 "$build/bin/Reports")
  echo "($end - $start) / 1000000000" | bc -l >> "$work/$name.wall"
  tail -n 1 "$run/.rss" >> "$work/$name.rss"
}

# tool_run NAME COMMAND...: the baseline COMMAND on a fresh copy of the one table (the command
# gets the copy's path as {}); appends its own timing (it prints seconds) to NAME.wall.
tool_run() {
  local name="$1"
  shift
  local dir="$work/runs/$name"
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$work/one/dbf/POI.DBF" "$dir/POI.dbf"
  local -a command=()
  local word
  for word in "$@"; do command+=("${word//\{\}/$dir/POI.dbf}"); done
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$dir/.rss" taskset -c "$cpu0" "${command[@]}" > "$dir/out.log" 2>&1
  end=$(date +%s%N)
  echo "($end - $start) / 1000000000" | bc -l >> "$work/$name.wall"
  tail -n 1 "$dir/.rss" >> "$work/$name.rss"
}

# The data bytes of a table (the header's date of last update left out), for comparisons.
table_body() { tail -c +5 "$1" | md5sum | cut -d' ' -f1; }

for kind in $kinds; do
  for (( r = 1; r <= repeat; ++r )); do
    log "one table, $kind, run $r of $repeat ..."
    host_run "one-$kind" "$(label_kind "$kind")" "$cpu0" one
  done
done
if [[ " $kinds " == *" width "* ]]; then
  for (( r = 1; r <= repeat; ++r )); do
    log "baselines, run $r of $repeat ..."
    tool_run limit "$limit_tool" {} ROMAN ROMAN_UP
    tool_run shapelib "$shapelib_tool" {} ROMAN ROMAN_UP
  done
  if [ "$have_gdal" = 1 ]; then
    # SQLite has no "letters only": the other characters of the ROMAN values are removed one by
    # one, and, as in the run, a result equal to the source is not written.
    gdal_sql="$(python3 - "$work/names/roman.tsv" <<'PY'
import sys
chars = set()
with open(sys.argv[1], encoding="utf-8") as f:
    for line in f:
        parts = line.rstrip("\n").split("\t")
        if len(parts) >= 2:
            chars.update(c for c in parts[1] if not ("a" <= c <= "z" or "A" <= c <= "Z"))
expr = "UPPER(ROMAN)"
for c in sorted(chars):
    expr = "REPLACE(%s, '%s', '')" % (expr, c.replace("'", "''"))
print("UPDATE POI SET ROMAN_UP = %s WHERE %s <> ROMAN" % (expr, expr))
PY
)"
    for (( r = 1; r <= gdal_repeat; ++r )); do
      log "GDAL, run $r of $gdal_repeat ..."
      tool_run gdal ogrinfo -q --config SHAPE_ENCODING CP936 -dialect SQLite \
        -sql "$gdal_sql" {}
    done
  fi
fi

# GDAL without the encoding, on the first 20,000 records: UPPER(NAME) into FT_NAME with and
# without SHAPE_ENCODING; the values that differ are names whose GBK bytes GDAL changed.
gdal_damage=""
if [ "$have_gdal" = 1 ] && [[ " $kinds " == *" width "* ]]; then
  mkdir -p "$work/runs/gdal-encoding"
  python3 - "$work/one/dbf/POI.DBF" "$work/runs/gdal-encoding" <<'PY'
import os, struct, sys
with open(sys.argv[1], "rb") as f:
    head = f.read(32)
    count, header, record = struct.unpack("<IHH", head[4:12])
    count = min(count, 20000)
    f.seek(0)
    data = bytearray(f.read(header + record * count))
data[4:8] = struct.pack("<I", count)
for name in ("plain", "cp936"):
    os.makedirs(os.path.join(sys.argv[2], name), exist_ok=True)
    with open(os.path.join(sys.argv[2], name, "POI.dbf"), "wb") as out:
        out.write(bytes(data) + b"\x1a")
PY
  ogrinfo -q -dialect SQLite -sql "UPDATE POI SET FT_NAME = UPPER(NAME)" "$work/runs/gdal-encoding/plain/POI.dbf" > /dev/null 2>&1
  ogrinfo -q --config SHAPE_ENCODING CP936 -dialect SQLite -sql "UPDATE POI SET FT_NAME = UPPER(NAME)" \
    "$work/runs/gdal-encoding/cp936/POI.dbf" > /dev/null 2>&1
  gdal_damage="$(python3 - "$work/runs/gdal-encoding" <<'PY'
import struct, sys
def field_values(path, field):
    with open(path, "rb") as f:
        data = f.read()
    count, header, record = struct.unpack("<IHH", data[4:12])
    offset, d = 1, 32
    while data[d] != 0x0D:
        width = data[d + 16]
        if data[d:d + 11].rstrip(b"\0") == field:
            return [data[header + i * record + offset:header + i * record + offset + width] for i in range(count)]
        offset += width
        d += 32
plain = field_values(sys.argv[1] + "/plain/POI.dbf", b"FT_NAME")
cp936 = field_values(sys.argv[1] + "/cp936/POI.dbf", b"FT_NAME")
print("%d of %d" % (sum(1 for a, b in zip(plain, cp936) if a != b), len(plain)))
PY
)"
fi

worker_counts=()
for w in 1 2 4 8; do [ "$w" -le "$max_workers" ] && worker_counts+=("$w"); done
[ "$folders" -lt $(( 8 * max_workers )) ] && log "note: fewer than 8 folders per worker at $max_workers workers"
for w in "${worker_counts[@]}"; do
  count=$(( 8 * w < folders ? 8 * w : folders ))
  for (( r = 1; r <= repeat; ++r )); do
    log "folders, $w worker(s), $count folders, run $r of $repeat ..."
    host_run "folders-$w" 双语转换 "$cpu0-$(( cpu0 + w - 1 ))" "${units[@]:0:$count}"
  done
done

# The converter's cache of recent names on the one table's first 200,000 names, in order.
cache_lines=""
if [ -x "$build/bench/recent_names_bench" ]; then
  log "the converter's recent-names cache ..."
  head -n 200000 "$work/names/one.tsv" > "$work/names/cache.tsv"
  cache_lines="$(taskset -c "$cpu0" "$build/bench/recent_names_bench" "$build/bin/dicts" "$work/names/cache.tsv")"
fi

# ---- Figures ---------------------------------------------------------------------------------
read_summary() { summary "$work/$1.wall"; }
median_of() { summary "$work/$1.wall" | cut -d' ' -f1; }
rss_mib() { summary "$work/$1.rss" | awk '{ printf "%.1f", $3 / 1024 }'; }  # the largest
fmt() { printf '%.3f s (%.3f..%.3f)' $1; }
yes_no() { if [ "$(echo "$1" | bc -l)" = 1 ]; then echo met; else echo "NOT met"; fi; }

echo
echo "Whole-run benchmark: $(date -u '+%Y-%m-%d %H:%M UTC'), $(uname -n), $cpus processors, one-table runs on CPU $cpu0"
echo "Load average at the start: $load_start; at the end: $(cut -d' ' -f1-3 /proc/loadavg) (other work on the machine widens the spread)"
printf 'One table: %d records (%d distinct names), %.0f MiB; folders: %d x %d records. Each figure: median (min..max) of %d runs\n' \
  "$records" "$distinct" "$(echo "$table_bytes / 1048576" | bc -l)" "$folders" "$folder_records" "$repeat"

echo
echo "One table, one worker"
printf '%-34s %-32s %12s %10s\n' "run" "wall" "records/s" "peak MiB"
for kind in $kinds; do
  name="one-$kind"
  printf '%-34s %-32s %12.0f %10s\n' "tessaline-host $kind" "$(fmt "$(read_summary "$name")")" \
    "$(echo "$records / $(median_of "$name")" | bc -l)" "$(rss_mib "$name")"
done
for name in limit shapelib gdal; do
  [ -s "$work/$name.wall" ] || continue
  case "$name" in
    limit) title="physical limit (1 MiB pread/pwrite)" ;;
    shapelib) title="bare shapelib loop" ;;
    gdal) title="GDAL SQL UPDATE, CP936" ;;
  esac
  printf '%-34s %-32s %12.0f %10s\n' "$title" "$(fmt "$(read_summary "$name")")" \
    "$(echo "$records / $(median_of "$name")" | bc -l)" "$(rss_mib "$name")"
done

echo
echo "Targets"
printf '%-60s %-14s %s\n' "figure" "measured" "target"
if [ -s "$work/one-width.wall" ]; then
  ours=$(median_of one-width)
  ratio=$(echo "$ours / $(median_of limit)" | bc -l)
  printf '%-60s %-14s %s\n' "width: our time / physical limit" "$(printf '%.2fx' "$ratio")" "<= 3x: $(yes_no "$ratio <= 3")"
  ratio=$(echo "$(median_of shapelib) / $ours" | bc -l)
  printf '%-60s %-14s %s\n' "width: shapelib loop time / ours" "$(printf '%.1fx' "$ratio")" ">= 15x: $(yes_no "$ratio >= 15")"
  if [ -s "$work/gdal.wall" ]; then
    ratio=$(echo "$(median_of gdal) / $ours" | bc -l)
    printf '%-60s %-14s %s\n' "width: GDAL (CP936) time / ours" "$(printf '%.1fx' "$ratio")" ">= 30x: $(yes_no "$ratio >= 30")"
  fi
  same="differ"
  [ "$(table_body "$work/runs/one-width/work/one/POI.DBF")" = "$(table_body "$work/runs/limit/POI.dbf")" ] && same="identical"
  printf '%-60s %-14s %s\n' "width: our table beside the physical limit's" "$same" "identical"
  if [ -n "$gdal_damage" ]; then
    printf '%-60s %-14s %s\n' "GDAL without SHAPE_ENCODING: UPPER(NAME) values damaged" "$gdal_damage" "0 (its Latin-1 reading upper-cases GBK second bytes)"
  fi
  if [ -s "$work/gdal.wall" ]; then
    same="differ"
    [ "$(table_body "$work/runs/gdal/POI.dbf")" = "$(table_body "$work/runs/limit/POI.dbf")" ] && same="identical"
    printf '%-60s %-14s %s\n' "width: GDAL's table beside the physical limit's" "$same" "identical"
  fi
fi
for kind in bilingual simp-trad; do
  [ -s "$work/one-$kind.wall" ] || continue
  rate=$(echo "$records / $(median_of "one-$kind")" | bc -l)
  printf '%-60s %-14s %s\n' "$kind: records/s, one worker" "$(printf '%.0f' "$rate")" ">= 150000: $(yes_no "$rate >= 150000")"
done
if [ -s "$work/folders-1.wall" ]; then
  one_rate=$(echo "8 * $folder_records / $(median_of folders-1)" | bc -l)
  one_rss=$(summary "$work/folders-1.rss" | cut -d' ' -f3)
  for w in "${worker_counts[@]}"; do
    count=$(( 8 * w < folders ? 8 * w : folders ))
    rate=$(echo "$count * $folder_records / $(median_of "folders-$w")" | bc -l)
    want=$(echo "0.8 * $w * $one_rate" | bc -l)
    printf '%-60s %-14s %s\n' "folders, bilingual, $w worker(s) ($count x $folder_records): records/s" \
      "$(printf '%.0f' "$rate")" "$(printf '>= %.0f (%.2f x %d x one worker): %s' "$want" "$(echo "$rate / ($w * $one_rate)" | bc -l)" "$w" "$(yes_no "$rate >= $want")")"
  done
  for w in "${worker_counts[@]}"; do
    [ "$w" -gt 1 ] || continue
    rss=$(summary "$work/folders-$w.rss" | cut -d' ' -f3)
    per=$(echo "($rss - $one_rss) / ($w - 1) / 1024" | bc -l)
    printf '%-60s %-14s %s\n' "memory per extra worker at $w workers (peak RSS growth)" "$(printf '%.1f MiB' "$per")" \
      "<= 64 MiB: $(yes_no "$per <= 64")"
  done
  printf '%-60s %-14s %s\n' "peak RSS, one worker, 8 x $folder_records records" "$(printf '%.1f MiB' "$(echo "$one_rss / 1024" | bc -l)")" "(converter data included)"
  if [ -s "$work/one-bilingual.rss" ]; then
    big=$(summary "$work/one-bilingual.rss" | cut -d' ' -f3)
    printf '%-60s %-14s %s\n' "peak RSS, one worker, one table of $records records" "$(printf '%.1f MiB' "$(echo "$big / 1024" | bc -l)")" "flat in records: beside the line above"
  fi
fi

if [ -n "$cache_lines" ]; then
  echo
  echo "$cache_lines"
fi

echo
echo "Raw figures (seconds per run, peak RSS in KiB): $work/*.wall, *.rss; run folders: $work/runs/"
[ "${BENCH_KEEP:-0}" = 1 ] || rm -rf "$work/runs"/*/work "$work/runs"/*/POI.dbf
