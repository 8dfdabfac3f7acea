#!/usr/bin/env bash
# Checks the format of every source, and runs clang-tidy over every source or over those given.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh play test lint
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror

# The build keeps includes pointing one way, and this is the only way round it.
if git grep -nE '#include ["<](\.\./|/)' -- '*.h' '*.cpp'; then
    echo 'Include headers as "room/File.h".' >&2
    exit 1
fi

sources=("$@")
((${#sources[@]} > 0)) || mapfile -t sources < <(git ls-files '*.cpp')
printf '%s\0' "${sources[@]}" | xargs -0 -n 1 -P "$(nproc)" clang-tidy -p build/release --quiet 2>&1 |
    { grep -v ' warnings\? generated\.$' || true; }
echo "Format and lint are clean."
