#!/usr/bin/env bash
# Retakes the README's pictures with the driver. Needs a release build, and ImageMagick to join them.
set -euo pipefail
docs=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

"$docs/../build/release/bin/bramblemoor-drive" --strict --size 720x1278 "$docs/screenshots.play"
montage [1-4].png -tile 4x1 -geometry 450x799+4+0 -background white -quality 88 "$docs/screenshots.jpg"
