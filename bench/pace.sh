#!/usr/bin/env bash
# Lets `autoplay` play a new game for eight hours on each of three seeds, prints the tables of docs/performance.md and
# draws docs/pace.svg. It fails when a target of pace or endurance is missed.
# Usage: bench/pace.sh [SEED...]
set -euo pipefail
cd "$(dirname "$0")/.."

hours=8
seconds_per_sample=5
seeds=("$@")
((${#seeds[@]} > 0)) || seeds=(1 2 3)

[[ -d build/release ]] || cmake --preset release --log-level=WARNING
cmake --build --preset release --target bramblemoor-drive >&2

samples=$(mktemp -d)
trap 'rm -r "$samples"' EXIT

script() {
    for ((second = 0; second < hours * 3600; second += seconds_per_sample)); do
        echo "autoplay $seconds_per_sample"
        echo "print time player.stage player.rebirthCount player.tutorialStep bossSkipped nodes memory player.unitLevel"
    done
}

runs=()
for seed in "${seeds[@]}"; do
    script | build/release/bin/bramblemoor-drive --strict --seed "$seed" - >"$samples/$seed" &
    runs+=($!)
done
for run in "${runs[@]}"; do
    wait "$run"
done

files=("${seeds[@]/#/$samples/}")
awk -v hours=$hours -f bench/pace/plot.awk "${files[@]}" >docs/pace.svg
awk -f bench/pace/tables.awk "${files[@]}"
