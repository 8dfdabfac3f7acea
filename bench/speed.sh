#!/usr/bin/env bash
# Builds and runs the speed benchmarks on one core, or those whose names match the pattern given.
# Each has a process of its own, so that the memory it reports is its own.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh play
cmake --build --preset release --target bramblemoor-bench

core=$(taskset -cp $$ | grep -oE '[0-9]+$')
bench=build/release/bin/bramblemoor-bench
for name in $($bench --benchmark_list_tests --benchmark_filter="${1:-.}"); do
    taskset -c "$core" $bench --benchmark_filter="^$name\$" 2>/dev/null | tail -n 1
done
