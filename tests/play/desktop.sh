#!/usr/bin/env bash
# The desktop program as a player meets it: what cannot start says so in one line, and an installed copy runs.
# Arguments: cmake, and the build folder.
set -uo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$1" --install "$2" --prefix "$scratch/usr" >/dev/null || exit 1
game=$scratch/usr/bin/bramblemoor
assets=$scratch/usr/share/bramblemoor
export XDG_DATA_HOME=$scratch/data XDG_CONFIG_HOME=$scratch/config SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
cd /

fail() {
    echo "FAILED: $*"
    exit 1
}

refuses() {
    local reason=$1 said
    shift
    said=$(timeout 60 "$@" 2>&1) && fail "$* should not have started"
    [[ $said == "bramblemoor: "*"$reason"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

"$game" --version | grep -q '^Bramblemoor [0-9]' || fail "--version"
refuses --bogus "$game" --bogus
refuses --size "$game" --size big
refuses display env SDL_VIDEODRIVER=x11 DISPLAY= "$game"

# The title writes the first save, and closing the window, for which a signal stands, is a clean exit.
"$game" --size 64x96 &
for ((tenths = 0; tenths < 1200; ++tenths)); do
    [[ -f $XDG_DATA_HOME/bramblemoor/saveData.sav ]] && break
    sleep 0.1
done
kill $!
wait $! || fail "the game ended with status $?"
[[ -f $XDG_DATA_HOME/bramblemoor/saveData.sav ]] || fail "the game never reached its title"

echo '[{"index": "one"}]' >"$assets/data/localString.json"
refuses localString.json "$game"
mkdir -p "$XDG_CONFIG_HOME/bramblemoor"
echo '{"serverAddress": 83}' >"$XDG_CONFIG_HOME/bramblemoor/config.json"
refuses config/bramblemoor/config.json "$game"
rm -r "$assets"
refuses assets "$game"
