#!/usr/bin/env bash
# The time server's command, on its own port, as a user who may not listen there: it says why, and what to do.
# Argument: the command.
set -uo pipefail
first_open=$(cat /proc/sys/net/ipv4/ip_unprivileged_port_start 2>/dev/null) || first_open=1024
((first_open > 83)) || {
    echo "Any user may listen on port 83 here."
    exit 77
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
# Nobody may be unable to reach the build, as in root's home, so it runs a copy.
install -m 755 "$1" "$scratch/"
as_user=()
((EUID == 0)) && as_user=(setpriv --reuid 65534 --regid 65534 --clear-groups)

said=$(timeout 60 "${as_user[@]}" "$scratch/bramblemoor-timeserver" 2>&1) && {
    echo "FAILED: it listened on port 83: $said"
    exit 1
}
expected="bramblemoor-timeserver: the time server cannot listen on 0.0.0.0 port 83: Permission denied; a port below \
1024 needs root, or choose another with --port"
[[ $said == "$expected" ]] || {
    echo "FAILED: it said: $said"
    exit 1
}
