#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game; try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/scripts/setup.sh" play
cmake --build "$root/build/release" --target bramblemoor bramblemoor-timeserver
exec "$root/build/release/bin/bramblemoor" "$@"
