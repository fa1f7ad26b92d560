#!/usr/bin/env bash
# run-bench.sh BUILD_DIR [FOLDERS] [RECORDS]: times whole runs of BUILD_DIR/bin/tessaline-host
# over many work folders and prints the figures. Nothing is asserted; it only prints.
#
# It lays out under BUILD_DIR/run-bench
#   names/               the name pools (UTF-8), built from bench/bench-names.txt, and the
#                        converter's pinyin and English for them (prefilled road pinyin and a
#                        few prefilled English names, as production tables have)
#   templates/T0..T7     eight different pairs of tables (POI.DBF with RECORDS records, ROAD.DBF
#                        with RECORDS/2), made by make_example_tables from generated TSV
#   pristine/            FOLDERS work folders (GZ00001, BJ00002, ...), each a copy of a template
#   <run>/               one run: fixed/规则-<kind>.xml (the rule files of examples/rules),
#                        variable/, data/jobs.txt, work/ (a fresh copy of pristine/) and
#                        reports/ (the run's change reports, moved out of BUILD_DIR/bin/Reports)
# and runs, for each of 双语转换, 简繁体转换 and 全半角转换, once with every processor and once
# confined to one processor (taskset -c 0, so one worker) for the per-thread figures.
#
# Environment: BENCH_SINGLE_FOLDERS (folders of the one-processor runs, default FOLDERS),
# BENCH_KINDS (the kinds to run, default all three), BENCH_KEEP=1 keeps the run folders' work
# trees (they are removed after each run to save disk space), BENCH_WRAP (a command put before
# the host, e.g. "perf record -g -o perf.data --").
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 3 ]; then
  echo "usage: $0 BUILD_DIR [FOLDERS] [RECORDS]" >&2
  exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="$(cd "$1" && pwd)"
folders="${2:-2000}"
records="${3:-200}"
road_records=$(( records / 2 > 0 ? records / 2 : 1 ))
single_folders="${BENCH_SINGLE_FOLDERS:-$folders}"
kinds="${BENCH_KINDS:-双语转换 简繁体转换 全半角转换}"
host="$build/bin/tessaline-host"
make_tables="$build/examples/make_example_tables"
convert_tool="$build/glossmere/glossmere_convert"
for tool in "$host" "$make_tables"; do
  if [ ! -x "$tool" ]; then
    echo "missing $tool: build the project first (cmake --build $build)" >&2
    exit 1
  fi
done
if [ ! -e "$build/bin/libGlossmereToolDLL.so" ]; then
  echo "note: $build/bin has no converter library; the bilingual and simplified/traditional" >&2
  echo "      runs will convert nothing." >&2
fi
have_time=0
[ -x /usr/bin/time ] && have_time=1

bench="$build/run-bench"
rm -rf "$bench"
mkdir -p "$bench/names" "$bench/templates" "$build/bin/Reports"
now_ns() { date +%s%N; }

# ---- Name pools ----------------------------------------------------------------------------
# poi.txt: name<TAB>kind, road.txt: name; every combination of the parts of bench-names.txt.
awk -F'\t' -v poi="$bench/names/poi.txt" -v road="$bench/names/road.txt" '
  /^#/ || /^$/ { next }
  /^\[.*\]$/ { section = substr($0, 2, length($0) - 2); next }
  section == "specific" { specific[++ns] = $1 }
  section == "poi-generic" { generic[++ng] = $1; gkind[ng] = $2 }
  section == "poi-chain" { chain[++nc] = $1; ckind[nc] = $2 }
  section == "poi-fixed" { fixed[++nf] = $1; fkind[nf] = $2 }
  section == "road-generic" { rgeneric[++nr] = $1 }
  END {
    for (s = 1; s <= ns; ++s) {
      for (g = 1; g <= ng; ++g) print specific[s] generic[g] "\t" gkind[g] > poi
      for (c = 1; c <= nc; ++c) { name = chain[c]; sub(/%s/, specific[s], name); print name "\t" ckind[c] > poi }
      for (r = 1; r <= nr; ++r) print specific[s] rgeneric[r] > road
    }
    for (f = 1; f <= nf; ++f) print "FIXED:" fixed[f] "\t" fkind[f] > poi
  }' "$here/bench-names.txt"

# The converter's romanisation of the road names and English of the POI names, to prefill
# fields the way earlier production steps leave them.
if [ -x "$convert_tool" ] && [ -d "$build/bin/dicts" ]; then
  "$convert_tool" "$build/bin/dicts" 0x40601 < "$bench/names/road.txt" | cut -f1,3 > "$bench/names/road-py.txt"
  cut -f1 "$bench/names/poi.txt" | sed 's/^FIXED://' \
    | "$convert_tool" "$build/bin/dicts" 0x4075A | cut -f1,3 > "$bench/names/poi-en.txt"
else
  : > "$bench/names/road-py.txt"
  : > "$bench/names/poi-en.txt"
fi

# ---- Templates -----------------------------------------------------------------------------
prefixes=(GZ BJ SH SZ NJ HZ CD WH)
make_template() {  # T
  local t="$1"
  local dir="$bench/templates/T$t"
  mkdir -p "$dir/tsv" "$dir/dbf"
  # Guangdong's folders (GZ, SZ) carry area flag 1, the others 0.
  local area=0
  case "${prefixes[$t]}" in GZ|SZ) area=1 ;; esac
  awk -F'\t' -v seed="$((t + 1))" -v n="$records" -v nroad="$road_records" -v area="$area" \
      -v poiout="$dir/tsv/POI.tsv" -v roadout="$dir/tsv/ROAD.tsv" '
    FILENAME ~ /poi-en.txt$/ { en[$1] = $2; next }
    FILENAME ~ /road-py.txt$/ { py[$1] = $2; next }
    FILENAME ~ /poi.txt$/ {
      if ($1 ~ /^FIXED:/) { fixedName[++nf] = substr($1, 7); fixedKind[nf] = $2 }
      else { poiName[++np] = $1; poiKind[np] = $2 }
      next
    }
    FILENAME ~ /road.txt$/ { roadName[++nr] = $1; next }
    function fullWidth(text,    out, i, c) {
      out = ""
      for (i = 1; i <= length(text); ++i) {
        c = substr(text, i, 1)
        out = out ((c in wide) ? wide[c] : c)
      }
      return out
    }
    END {
      srand(seed)
      split("0 1 2 3 4 5 6 7 8 9 G S X", narrow, " ")
      split("０ １ ２ ３ ４ ５ ６ ７ ８ ９ Ｇ Ｓ Ｘ", broad, " ")
      for (i = 1; i <= 13; ++i) wide[narrow[i]] = broad[i]
      print "NAME:C:60\tKIND:C:10\tAREA_FLAG:N:2\tPY_NAME:C:120\tNAMEENG:C:120\tCT_NAME:C:120\tFT_NAME:C:60\tJT_NAME:C:60" > poiout
      for (j = 0; j < n; ++j) {
        r = rand()
        if (r < 0.02) { name = ""; kind = "180400" }
        else if (r < 0.05) { k = int(rand() * nf) + 1; name = fixedName[k]; kind = fixedKind[k] }
        else { k = int(rand() * np) + 1; name = poiName[k]; kind = poiKind[k] }
        # A tenth of the names already have an English name, some of them untidy.
        english = ""
        if (name != "" && rand() < 0.10 && (name in en)) {
          english = en[name]
          if (rand() < 0.5) sub(/ /, "  ", english)
        }
        print name "\t" kind "\t" area "\t\t" english "\t\t\t" > poiout
      }
      print "NAME:C:60\tCODE:C:20\tPY_NAME:C:120\tEN_NAME:C:120\tCODE_HALF:C:20\tCODE_FULL:C:40\tPY_UPPER:C:120" > roadout
      for (j = 0; j < nroad; ++j) {
        k = int(rand() * nr) + 1
        name = roadName[k]
        r = rand()
        code = ""
        if (r < 0.15) code = fullWidth((rand() < 0.5 ? "G" : "S") int(rand() * 300 + 1))
        else if (r < 0.25) code = (rand() < 0.5 ? "G" : "X") int(rand() * 300 + 1)
        print name "\t" code "\t" ((name in py) ? py[name] : "") "\t\t\t\t" > roadout
      }
    }' "$bench/names/poi-en.txt" "$bench/names/road-py.txt" "$bench/names/poi.txt" "$bench/names/road.txt"
  "$make_tables" "$dir/tsv" "$dir/dbf"
}
for t in 0 1 2 3 4 5 6 7; do make_template "$t"; done

# ---- Work folders ----------------------------------------------------------------------------
max_folders=$(( folders > single_folders ? folders : single_folders ))
units=()
for (( i = 1; i <= max_folders; ++i )); do
  t=$(( i % 8 ))
  unit="$(printf '%s%05d' "${prefixes[$t]}" "$i")"
  units+=("$unit")
  mkdir -p "$bench/pristine/$unit"
  cp "$bench/templates/T$t/dbf/POI.DBF" "$bench/templates/T$t/dbf/ROAD.DBF" "$bench/pristine/$unit/"
done
table_bytes=$(du -sb "$bench/pristine" | cut -f1)

# The records of the rule file's tables, the records each rule passes over, and the record
# steps: every rule's record count times its number of steps.
rule_counts() {  # RULE_FILE -> "RECORDS RECORD_PASSES RECORD_STEPS" for one work folder
  awk -v poi="$records" -v road="$road_records" '
    /^<Translate>/ { inside = 1; header = 1; next }
    /^<\/Translate>/ { if (table != "") { passes += count[table]; steps += count[table] * nsteps; seen[table] = 1 }
                       inside = 0; table = ""; next }
    inside && header { split($0, f, ","); table = toupper(f[1]); nsteps = 0; header = 0; next }
    inside && NF { ++nsteps }
    BEGIN { count["POI"] = poi; count["ROAD"] = road }
    END { for (t in seen) total += count[t]; print total + 0, passes + 0, steps + 0 }' "$1"
}

# ---- Runs ------------------------------------------------------------------------------------
printf '\nBenchmark: %d work folders (%d for the one-processor runs), each POI.DBF with %d records and ROAD.DBF with %d; %d processors\n' \
  "$folders" "$single_folders" "$records" "$road_records" "$(nproc)"
printf 'Tables of all folders: %.1f MB. Host: %s\n' "$(echo "$table_bytes / 1048576" | bc -l)" "$host"
printf '\n%-16s %5s %8s %9s %11s %13s %9s %9s %10s %9s\n' \
  "run" "wrk" "wall s" "folders/s" "records/s" "rec*steps/s" "cpu s" "RSS MB" "report MB" "lines"

run_one() {  # KIND LABEL COUNT [taskset -c CPU]
  local kind="$1" label="$2" count="$3"
  shift 3
  local run="$bench/$label"
  rm -rf "$run"
  mkdir -p "$run/fixed" "$run/variable" "$run/data" "$run/reports" "$run/work"
  iconv -f UTF-8 -t GBK "$root/examples/rules/规则-$kind.xml" > "$run/fixed/规则-$kind.xml"
  {
    printf '%s/\n' "$run/work"
    printf '%s\n' "${units[@]:0:$count}"
  } | iconv -f UTF-8 -t GBK > "$run/data/jobs.txt"
  if [ "$count" = "${#units[@]}" ]; then
    cp -r "$bench/pristine/." "$run/work/"
  else
    for (( i = 0; i < count; ++i )); do cp -r "$bench/pristine/${units[$i]}" "$run/work/"; done
  fi
  sync

  local before="$run/.reports-before"
  ls -1 "$build/bin/Reports" > "$before"
  local timing="$run/.time"
  local -a prefix=()
  [ "$have_time" = 1 ] && prefix=(/usr/bin/time -f '%e %U %S %M' -o "$timing")
  local -a wrap=()
  [ -n "${BENCH_WRAP:-}" ] && read -r -a wrap <<< "$BENCH_WRAP"
  local start end status=0
  start=$(now_ns)
  "${prefix[@]}" "$@" "${wrap[@]}" "$host" run --fixed "$run/fixed" --variable "$run/variable" \
    --data "$run/data" > "$run/host.log" 2>&1 || status=$?
  end=$(now_ns)
  if [ "$status" != 0 ]; then
    echo "$label: tessaline-host ended with status $status:" >&2
    cat "$run/host.log" >&2
  fi
  # The run's reports are the files that were not there before; one per worker.
  local workers=0
  while IFS= read -r name; do
    grep -qxF "$name" "$before" && continue
    mv "$build/bin/Reports/$name" "$run/reports/"
    workers=$(( workers + 1 ))
  done < <(ls -1 "$build/bin/Reports")
  local report_bytes=0 report_lines=0
  if [ "$workers" -gt 0 ]; then
    report_bytes=$(cat "$run/reports"/* | wc -c)
    report_lines=$(cat "$run/reports"/* | wc -l)
  fi
  local cpu="-" rss="-"
  if [ -s "$timing" ]; then
    # The last line: time puts a "Command exited with non-zero status" line before it.
    read -r _ user sys rss_kb < <(tail -n 1 "$timing")
    cpu=$(printf '%.2f' "$(echo "$user + $sys" | bc -l)")
    rss=$(printf '%.1f' "$(echo "$rss_kb / 1024" | bc -l)")
  fi
  read -r table_records passes steps < <(rule_counts "$root/examples/rules/规则-$kind.xml")
  local wall
  wall=$(echo "($end - $start) / 1000000000" | bc -l)
  printf '%-16s %5d %8.2f %9.1f %11.0f %13.0f %9s %9s %10.2f %9d\n' \
    "$label" "$workers" "$wall" \
    "$(echo "$count / $wall" | bc -l)" \
    "$(echo "$count * $table_records / $wall" | bc -l)" \
    "$(echo "$count * $steps / $wall" | bc -l)" \
    "$cpu" "$rss" "$(echo "$report_bytes / 1048576" | bc -l)" "$report_lines"
  echo "$label $workers $wall $count $table_records $passes $steps $cpu $rss $report_bytes $report_lines" >> "$bench/figures.txt"
  [ "${BENCH_KEEP:-0}" = 1 ] || rm -rf "$run/work"
}

: > "$bench/figures.txt"
label_of() {  # KIND: an ASCII name, so that the columns line up
  case "$1" in
    双语转换) echo bilingual ;;
    简繁体转换) echo simp-trad ;;
    全半角转换) echo width ;;
    *) echo "$1" ;;
  esac
}
for kind in $kinds; do
  label="$(label_of "$kind")"
  run_one "$kind" "$label" "$folders"
  run_one "$kind" "$label-1cpu" "$single_folders" taskset -c 0
done

cat <<EOF

wrk          workers: the number of change reports the run wrote (one per worker)
wall s       wall time of the whole host run: plug-in load, rule file, job list, workers
records/s    records of the rule file's tables (POI $records + ROAD $road_records per folder
             bilingual; POI only simplified/traditional; ROAD only width) per wall second
rec*steps/s  for every rule its table's records times its steps, per wall second
cpu s        user + system CPU time of the host process; RSS MB its peak resident set
The one-processor runs (taskset -c 0) are the per-thread figures. Raw figures:
$bench/figures.txt; run folders and reports: $bench/<run>/
EOF
