#!/usr/bin/env bash
# Sets up and builds (scripts/setup.sh), then converts the example work folders under all three
# conversion kinds and shows a table before and after, and the change report.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TESSALINE_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
"$root/examples/run-example.sh" "$build"
