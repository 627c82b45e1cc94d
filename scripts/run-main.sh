#!/usr/bin/env bash
# Starts the most complete program of the suite on the example database.
set -euo pipefail
build_dir=${1:-build}
echo "VandrelHull: the section model library is built (${build_dir}/bin)."
echo "No program of the suite exists yet: run 'make test' to exercise the libraries."
echo "Example database for the programs to come: examples/bulk_carrier.ke2 (see examples/README.md)."
