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
# What stops the game is also shown in a box on any display that can be reached, and a box waits for a click.
unset DISPLAY WAYLAND_DISPLAY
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

# Starts the game in the background with its lines going to $scratch/said, and waits for it to say what is given.
says() {
    local what=$1 tenths
    shift
    "$@" 2>"$scratch/said" &
    for ((tenths = 0; tenths < 1200; ++tenths)); do
        grep -qF -- "$what" "$scratch/said" && return 0
        sleep 0.1
    done
    kill $!
    fail "$* never said $what; it said: $(cat "$scratch/said")"
}

"$game" --version | grep -q '^Bramblemoor [0-9]' || fail "--version"
refuses "there is no option --bogus; --help lists the options" "$game" --bogus
refuses '--data-dir takes a folder; none was given' "$game" --data-dir ""
refuses --size "$game" --size big
refuses "--server takes a time server's http or https URL" "$game" --server notaurl
# A line break in what was typed is shown as one, and no password is shown at all.
refuses 'not "http://127.0.0.1:83/\r\nbramblemoor: all is well"' "$game" --server $'http://127.0.0.1:83/\r\nbramblemoor: all is well'
refuses 'not "https://me:***@127.0.0.1:99999/"' "$game" --server https://me:secret@127.0.0.1:99999/
refuses "display WAYLAND_DISPLAY=wayland-77" env SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=wayland-77 DISPLAY= "$game"
refuses "neither DISPLAY nor WAYLAND_DISPLAY is set" env SDL_VIDEODRIVER=x11 DISPLAY= WAYLAND_DISPLAY= "$game"
touch "$scratch/file"
refuses "cannot use $scratch/file as the data folder" "$game" --data-dir "$scratch/file"
refuses "cannot use $scratch/file/bramblemoor as the data folder" "$game" --data-dir "$scratch/file/bramblemoor"
refuses "cannot use /proc/bramblemoor as the data folder" "$game" --data-dir /proc/bramblemoor

# The title writes the first save, and closing the window, for which a signal stands, is a clean exit.
"$game" --size 64x96 &
for ((tenths = 0; tenths < 1200; ++tenths)); do
    [[ -f $XDG_DATA_HOME/bramblemoor/saveData.sav ]] && break
    sleep 0.1
done
kill $!
wait $! || fail "the game ended with status $?"
[[ -f $XDG_DATA_HOME/bramblemoor/saveData.sav ]] || fail "the game never reached its title"

# A game clears what a game killed while it saved left behind, once it holds the folder. A second game on the folder
# stops at once, and the first plays on; one that is killed leaves the folder free.
folder=$XDG_DATA_HOME/bramblemoor
holds_folder() {
    local leftover=$folder/saveData.sav.4242.tmp tenths
    echo half >"$leftover"
    echo mine >"$folder/notes.2024.tmp"
    "$game" &
    for ((tenths = 0; tenths < 1200; ++tenths)); do
        [[ -e $leftover ]] || return 0
        sleep 0.1
    done
    fail "the game never cleared $leftover"
}
holds_folder
first=$!
refuses "a game is already running in $folder" "$game"
kill -0 $first || fail "the first game stopped"
kill -KILL $first
wait $first
holds_folder
kill $!
wait $!
[[ -f $folder/notes.2024.tmp ]] || fail "the game removed a file of the player's"

says "720x8000 does not fit the screen, so the window opens at " "$game" --size 720x8000
kill $!
wait $!

says "the time server http://me:***@127.0.0.1:1/ does not answer" "$game" --server http://me:secret@127.0.0.1:1/
kill $!
wait $!
! grep -q secret "$scratch/said" || fail "the password was shown: $(cat "$scratch/said")"

# A server address in the configuration that cannot be one is passed over, and the game plays with its own.
config=$XDG_CONFIG_HOME/bramblemoor/config.json
mkdir -p "${config%/*}"
echo '{"serverAddress": "http://me:secret@127.0.0.1:99999/"}' >"$config"
says "$config: \"serverAddress\" takes a time server's http or https URL, such as http://127.0.0.1:83; not \
\"http://me:***@127.0.0.1:99999/\", so the game uses its own time server" "$game"
kill $!
wait $!
[[ $(wc -l <"$scratch/said") == 1 ]] || fail "a bad address in the configuration said: $(cat "$scratch/said")"
rm "$config"

# The save and the settings may be links, such as into a folder that the player backs up, and they stay links. A
# setting of the wrong type is told, with the file kept for the player to mend, and the others are used.
linked=$scratch/linked
mkdir -p "$linked/data" "$linked/kept"
echo '{"bgm_on": "false", "local_string": 1}' >"$linked/kept/settings.json"
ln -s ../kept/settings.json "$linked/data/settings.json"
ln -s "$linked/kept/saveData.sav" "$linked/data/saveData.sav"
says "cannot read $linked/data/settings.json: \"bgm_on\" takes true or false, not \"false\"; it is kept as \
$linked/kept/settings.json.damaged-1, and the values that read are used" "$game" --data-dir "$linked/data"
for ((tenths = 0; tenths < 1200; ++tenths)); do
    [[ -f $linked/kept/saveData.sav ]] && break
    sleep 0.1
done
kill $!
wait $!
[[ -L $linked/data/saveData.sav && -f $linked/kept/saveData.sav ]] || fail "the save did not go through its link"
[[ -L $linked/data/settings.json ]] && grep -q '"local_string": 1' "$linked/kept/settings.json" ||
    fail "the settings did not go through their link: $(cat "$linked/kept/settings.json")"
grep -qF '"bgm_on": "false"' "$linked/kept/settings.json.damaged-1" || fail "the settings were not kept as they were"

# A pipe in place of the save or the settings is not read, and the save is not written over.
pipes=$scratch/pipes
mkdir "$pipes"
mkfifo "$pipes/saveData.sav" "$pipes/settings.json"
says "cannot read $pipes/saveData.sav: it is not a regular file; this game will not be saved" \
    "$game" --data-dir "$pipes"
kill $!
wait $!
grep -qF "cannot read $pipes/settings.json: it is not a regular file; using the default settings" "$scratch/said" ||
    fail "a pipe for the settings said: $(cat "$scratch/said")"
[[ -p $pipes/saveData.sav ]] || fail "the save that could not be read was written over"

echo '[{"index": "one"}]' >"$assets/data/localString.json"
refuses localString.json "$game"
mkdir -p "$XDG_CONFIG_HOME/bramblemoor"
echo '{"serverAddress": 83}' >"$XDG_CONFIG_HOME/bramblemoor/config.json"
refuses config/bramblemoor/config.json "$game"
truncate -s 1G "$XDG_CONFIG_HOME/bramblemoor/config.json"
refuses "config/bramblemoor/config.json: it is 1073741824 bytes, larger than 1048576 bytes" "$game"
rm -r "$assets"
refuses assets "$game"
