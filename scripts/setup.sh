#!/usr/bin/env bash
# Installs the packages that are missing for the given jobs (see packages.txt), and configures the release build.
set -euo pipefail
cd "$(dirname "$0")/.."

if command -v dpkg-query >/dev/null; then
    missing=()
    while read -r job packages; do
        [[ " $* " == *" $job "* ]] || continue
        for package in $packages; do
            [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
        done
    done <scripts/packages.txt

    if ((${#missing[@]} > 0)); then
        as_root=()
        if ((EUID != 0)); then
            if ! command -v sudo >/dev/null; then
                echo "There is no sudo, so install the missing packages as root and run this again:" \
                    "apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
                exit 1
            fi
            as_root=(sudo)
        fi
        echo "Installing the missing packages: ${missing[*]}"
        "${as_root[@]}" apt-get update -qq
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
else
    echo "This is not Debian: install the equivalents of scripts/packages.txt yourself." >&2
fi

cmake --preset release --log-level=WARNING >/dev/null
