#!/usr/bin/env bash
# run-example.sh BUILD_DIR: lays out fresh run folders for the example data under
# BUILD_DIR/example, converts them with BUILD_DIR/bin/tessaline-host under all three conversion
# kinds, and shows a table before and after and each run's change report.
#
# For every kind K (双语转换, 简繁体转换, 全半角转换) the run folder BUILD_DIR/example/K holds
#   fixed/规则-K.xml     the rule file (GBK), from examples/rules/规则-K.xml (UTF-8)
#   variable/            empty; a run only needs it to exist
#   data/jobs.txt        the job list (GBK): the base path, then the work folders GZ001, BJ001
#   work/GZ001, BJ001    the DBF tables (GBK), made from examples/data/<unit>/*.tsv
#   reports/             the change reports of the run, moved out of BUILD_DIR/bin/Reports
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR" >&2
  exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "$1" && pwd)"
host="$build/bin/tessaline-host"
make_tables="$build/examples/make_example_tables"
dump="$build/examples/dump_table"
for tool in "$host" "$make_tables" "$dump"; do
  if [ ! -x "$tool" ]; then
    echo "missing $tool: build the project first (cmake --build $build)" >&2
    exit 1
  fi
done
if [ ! -e "$build/bin/libGlossmereToolDLL.so" ]; then
  echo "note: $build/bin has no converter library; the bilingual and simplified/traditional" >&2
  echo "      runs will convert nothing (configure with -DTESSALINE_BUILD_CONVERTER=ON)." >&2
fi

# Tables and reports are GBK; the terminal gets UTF-8.
show_table() {  # TABLE FIELD...
  if command -v column > /dev/null; then
    "$dump" "$@" | column -t -s $'\t'
  else
    "$dump" "$@"
  fi
}
show_reports() {  # FOLDER
  local found=0
  for report in "$1"/*.csv; do
    [ -e "$report" ] || continue
    found=1
    echo "--- change report $(basename "$report") (area, unit, table, field, record, change, output, input)"
    iconv -f GBK -t UTF-8 "$report" | tr -d '\r'
  done
  [ "$found" = 1 ] || echo "--- no change report"
}

example="$build/example"
rm -rf "$example"
mkdir -p "$example" "$build/bin/Reports"

lay_out() {  # KIND: a fresh run folder with the rule file, the job list and the tables
  local kind="$1"
  local run="$example/$kind"
  mkdir -p "$run/fixed" "$run/variable" "$run/data" "$run/reports"
  iconv -f UTF-8 -t GBK "$here/rules/规则-$kind.xml" > "$run/fixed/规则-$kind.xml"
  for unit in GZ001 BJ001; do
    mkdir -p "$run/work/$unit"
    "$make_tables" "$here/data/$unit" "$run/work/$unit"
  done
  printf '%s/\nGZ001\nBJ001\n' "$run/work" | iconv -f UTF-8 -t GBK > "$run/data/jobs.txt"
}

convert() {  # KIND
  local kind="$1"
  local run="$example/$kind"
  local marker="$run/reports/.started"
  touch "$marker"
  echo "\$ tessaline-host run --fixed $run/fixed --variable $run/variable --data $run/data"
  "$host" run --fixed "$run/fixed" --variable "$run/variable" --data "$run/data"
  # Each run's reports go to its own folder, so that the next run starts with none.
  find "$build/bin/Reports" -maxdepth 1 -name '*.csv' -newer "$marker" -exec mv {} "$run/reports/" \;
  rm -f "$marker"
}

for kind in 双语转换 简繁体转换 全半角转换; do lay_out "$kind"; done

echo "=== 双语转换 (bilingual: pinyin, English, Cantonese)"
bilingual="$example/双语转换/work"
echo "--- GZ001/POI.DBF before:"
show_table "$bilingual/GZ001/POI.DBF" NAME KIND AREA_FLAG PY_NAME NAMEENG CT_NAME
convert 双语转换
echo "--- GZ001/POI.DBF after:"
show_table "$bilingual/GZ001/POI.DBF" NAME KIND AREA_FLAG PY_NAME NAMEENG CT_NAME
echo "--- BJ001/ROAD.DBF after:"
show_table "$bilingual/BJ001/ROAD.DBF" NAME PY_NAME EN_NAME
show_reports "$example/双语转换/reports"

echo
echo "=== 简繁体转换 (simplified/traditional)"
convert 简繁体转换
echo "--- GZ001/POI.DBF after:"
show_table "$example/简繁体转换/work/GZ001/POI.DBF" NAME FT_NAME JT_NAME
show_reports "$example/简繁体转换/reports"

echo
echo "=== 全半角转换 (full-width/half-width, upper case)"
width="$example/全半角转换/work"
echo "--- GZ001/ROAD.DBF before:"
show_table "$width/GZ001/ROAD.DBF" NAME CODE CODE_HALF CODE_FULL PY_NAME PY_UPPER
convert 全半角转换
echo "--- GZ001/ROAD.DBF after:"
show_table "$width/GZ001/ROAD.DBF" NAME CODE CODE_HALF CODE_FULL PY_NAME PY_UPPER
show_reports "$example/全半角转换/reports"

echo
echo "The run folders, tables and reports are in $example"
