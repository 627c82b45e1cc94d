#!/usr/bin/env bash
# Starts Kesp2000, the shell of the section suite, on a fresh copy of the
# example database (build/run/bulk_carrier.ke2; the example itself is never
# written), so that "Rule" on a section opens it in the section rule program
# KespRule2000 (make run-kvb starts the bulk-carrier rules' KVB-Rules
# instead). Its settings live in build/run/settings.
set -euo pipefail
build_dir=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
program="$build_dir/bin/Kesp2000"
if [ ! -x "$program" ]; then
  echo "No program at $program: build first (make run builds it)." >&2
  exit 1
fi
run_dir=$(cd "$build_dir" && pwd)/run
mkdir -p "$run_dir/settings"
cp -f "$root/examples/bulk_carrier.ke2" "$run_dir/bulk_carrier.ke2"
chmod u+w "$run_dir/bulk_carrier.ke2"
# The working folder (new databases, files the programs write) is the run
# folder unless the settings already name one.
if [ ! -f "$run_dir/settings/VandrelHull.ini" ]; then
  printf '[Config]\r\nWork_Path=%s/\r\n' "$run_dir" > "$run_dir/settings/VandrelHull.ini"
fi
export VANDRELHULL_WINDOWS_DIR="$run_dir/settings"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display to show Kesp2000 on. Run it on a desktop, or under a virtual one:" >&2
  echo "  VANDRELHULL_WINDOWS_DIR=$run_dir/settings xvfb-run -a $program $run_dir/bulk_carrier.ke2" >&2
  exit 1
fi
exec "$program" "$run_dir/bulk_carrier.ke2"
