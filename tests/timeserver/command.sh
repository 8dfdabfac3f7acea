#!/usr/bin/env bash
# The time server's command on a port that the user may not listen on: it says why, and what to do. The kernel says
# where the ports that any user may take begin, so as root each case runs in a network of its own that says what the
# case needs, or says nothing; otherwise the one case that this machine's kernel allows is run.
# Argument: the command.
set -uo pipefail
setting=/proc/sys/net/ipv4/ip_unprivileged_port_start
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
# Nobody may be unable to reach the build, as in root's home, so it runs a copy.
server=$scratch/bramblemoor-timeserver
install -m 755 "$1" "$server"
# What the user nobody cannot read stands for a kernel that does not say.
install -m 000 /dev/null "$scratch/unsaid"

# Arguments: the first open port, "said" or "unsaid", and the port.
listen_in_own_network() {
    # shellcheck disable=SC2016 # the inner script reads its own arguments
    timeout 60 unshare --net --mount "$BASH" -c '
        echo "$1" >"$4" || exit 2
        [[ $2 == said ]] || mount --bind "$5" "$4" || exit 2
        exec setpriv --reuid 65534 --regid 65534 --clear-groups "$6" --port "$3"' \
        - "$1" "$2" "$3" "$setting" "$scratch/unsaid" "$server" 2>&1
}

# Arguments: the port, what should follow the refusal, and the command that listens there.
expect() {
    local port=$1 advice=$2 said
    shift 2
    said=$("$@" 2>&1) && {
        echo "FAILED: $* listened on port $port: $said"
        exit 1
    }
    local expected="bramblemoor-timeserver: the time server cannot listen on 0.0.0.0 port $port: Permission denied$advice"
    [[ $said == "$expected" ]] || {
        echo "FAILED: $* said: $said"
        exit 1
    }
}

advice() {
    echo "; a port below $1 needs root, or choose another with --port"
}

if ((EUID == 0)) && unshare --net --mount true 2>/dev/null; then
    expect 83 "$(advice 1024)" listen_in_own_network 1024 said 83
    expect 1500 "$(advice 2000)" listen_in_own_network 2000 said 1500
    expect 83 "$(advice 1024)" listen_in_own_network 2000 unsaid 83
    expect 1500 "" listen_in_own_network 2000 unsaid 1500
    exit 0
fi

first_open=$(cat "$setting" 2>/dev/null) || first_open=1024
((first_open > 83)) || {
    echo "Any user may listen on port 83 here."
    exit 77
}
as_user=()
((EUID == 0)) && as_user=(setpriv --reuid 65534 --regid 65534 --clear-groups)
expect 83 "$(advice "$first_open")" timeout 60 "${as_user[@]}" "$server"
