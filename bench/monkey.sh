#!/usr/bin/env bash
# Lets the monkey loose on the five saves and three screen shapes in turn, and ends each run with `recover`.
# Usage: bench/monkey.sh [FIRST_SEED [LAST_SEED [SECONDS]]]
# PRESET=release is many times faster than the sanitizers, for a wider search. JOBS is the number of runs at once.
# SAVES names the saves to take in turn, from tests/play/steps/save-NAME.play: SAVES=past-1000 plays only the late game,
# and SAVES="new past-1000 past-1000" gives it two runs in three. All five are the default.
set -euo pipefail
cd "$(dirname "$0")/.."

first=${1:-1}
last=${2:-${1:-50}}
preset=${PRESET:-sanitize}
jobs=${JOBS:-4}
export seconds=${3:-600}
export driver=build/$preset/bin/bramblemoor-drive
export saves=${SAVES:-new mid-game late dungeon-open past-1000}
read -ra names <<<"$saves"
((${#names[@]} > 0)) || { echo "SAVES names no save." >&2; exit 1; }
for save in "${names[@]}"; do
    [[ -f tests/play/steps/save-$save.play ]] || { echo "There is no tests/play/steps/save-$save.play." >&2; exit 1; }
done

play() {
    local names sizes=(720x1280 640x960 768x1024)
    read -ra names <<<"$saves"
    local seed=$1 output verdict=ok
    local save=${names[seed % ${#names[@]}]} size=${sizes[seed % 3]}
    output=$(printf '%s\n' "include tests/play/steps/save-$save.play" "monkey $seconds report" recover |
        "$driver" --strict --seed "$seed" --size "$size" - 2>&1) || verdict=FAILED
    echo "$verdict seed $seed, $save, $size: ${output#report: }"
    [[ $verdict == ok ]]
}
export -f play

# The sanitizer build borrows the release build's assets.
for each in release "$preset"; do
    [[ -d build/$each ]] || cmake --preset "$each" --log-level=WARNING
done
cmake --build --preset release --target assets --parallel "$jobs"
cmake --build --preset "$preset" --target bramblemoor-drive --parallel "$jobs"

# Every trip is checked, also one taken while an enemy reels; the reports count both.
results=$(mktemp)
trap 'rm -f "$results"' EXIT
held=yes
seq "$first" "$last" | xargs -P "$jobs" -n 1 bash -c 'play "$1"' play | tee "$results" || held=no
{ grep -o 'trips: [0-9]* checked, [0-9]* of them in a reel' "$results" || true; } |
    awk '{checked += $2; inReel += $4} END {printf "Trips: %d checked, %d of them in a reel.\n", checked, inReel}'
if [[ $held == yes ]]; then
    echo "All $((last - first + 1)) runs held."
else
    echo "Some runs failed. Repeat one with: ${SAVES:+SAVES=\"$SAVES\" }bench/monkey.sh SEED SEED $seconds" >&2
    exit 1
fi
