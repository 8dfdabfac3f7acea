#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Options go to ctest; try -R battle.
set -euo pipefail
cd "$(dirname "$0")"

scripts/setup.sh play test
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"
