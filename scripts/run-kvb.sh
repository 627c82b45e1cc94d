#!/usr/bin/env bash
# Starts KVB-Rules, the bulk-carrier rules application, on section item 1 of
# the example database. Another database or item:
#   build/bin/KVB-Rules /KVB <database.ke2> <item number>
set -euo pipefail
build_dir=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
program="$build_dir/bin/KVB-Rules"
if [ ! -x "$program" ]; then
  echo "No program at $program: build first (make run builds it)." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display to show KVB-Rules on. Run it on a desktop, or under a virtual one:" >&2
  echo "  xvfb-run -a $program /KVB $root/examples/bulk_carrier.ke2 1" >&2
  exit 1
fi
exec "$program" /KVB "$root/examples/bulk_carrier.ke2" 1
