#!/usr/bin/env bash
# The set-up script on a system that lacks packages, as a user who is not root: with sudo it installs them through
# it, and without it says in one line what to install as root and stops.
# Argument: the project's folder.
set -uo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Where the user, who may be nobody, can write.
out=$scratch/out
mkdir -m 777 "$out"
chmod 755 "$scratch"
# Nobody may be unable to reach the checkout, as in root's home, so it runs a copy of the script and its list.
project=$scratch/project
mkdir -m 755 "$project" "$project/scripts"
install -m 755 "$1/scripts/setup.sh" "$project/scripts/"
install -m 644 "$1/scripts/packages.txt" "$project/scripts/"
mkdir "$scratch/bin"
cd "$scratch/bin"
ln -s "$(command -v dirname)" dirname
printf '#!%s\necho not-installed\n' "$BASH" >dpkg-query
printf '#!%s\necho "$*" >>%s/sudo.log\n' "$BASH" "$out" >sudo-present
printf '#!%s\n: >%s/configured\n' "$BASH" "$out" >cmake
chmod 755 dpkg-query sudo-present cmake

fail() {
    echo "FAILED: $*"
    exit 1
}

as_user() {
    if ((EUID == 0)); then
        setpriv --reuid 65534 --regid 65534 --clear-groups env PATH="$scratch/bin" "$BASH" "$project/scripts/setup.sh" play
    else
        env PATH="$scratch/bin" "$BASH" "$project/scripts/setup.sh" play
    fi
}

said=$(as_user 2>&1) && fail "it went on without sudo: $said"
[[ $said == *"as root"*"apt-get update && apt-get install"*" g++ "*"libgtest-dev"* && $said != *$'\n'* ]] || fail "without sudo it said: $said"
[[ ! -e $out/configured ]] || fail "it went on to configure without the packages"

mv sudo-present sudo
as_user >/dev/null || fail "with sudo it stopped"
grep -q '^apt-get update' "$out/sudo.log" && grep -q 'apt-get install .*g++' "$out/sudo.log" ||
    fail "with sudo it ran: $(cat "$out/sudo.log")"
[[ -e $out/configured ]] || fail "with sudo it did not configure"
