#!/usr/bin/env bash
# Starts the most complete program of the suite on the example database.
set -euo pipefail
build_dir=${1:-build}
echo "VandrelHull: the section model and the bulk-carrier rule library are built (${build_dir}/bin)."
echo "No program of the suite exists yet: run 'make test' to exercise the libraries."
echo "The complete rule calculation of the example midship section runs in ${build_dir}/bench/bench_rules."
echo "Example database for the programs to come: examples/bulk_carrier.ke2 (see examples/README.md)."
