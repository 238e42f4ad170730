#!/usr/bin/env bash
# The real program started from a folder other than its own, as a desktop launcher or a shell
# in another folder starts it: it must still find its songs, and play the edition's song by
# itself (BVP_PLAY_SONG) to its start.
#
#   bash xvfb_any_folder.sh <game executable> <asset root>
#
# Skips (status 77) when Xvfb or xdotool is missing.
set -u

exe=${1:?usage: xvfb_any_folder.sh <game exe> <asset root>}
root=${2:?usage: xvfb_any_folder.sh <game exe> <asset root>}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib/virtual_display.sh
source "$here/lib/virtual_display.sh"
# shellcheck source=lib/menu_walk.sh
source "$here/lib/menu_walk.sh"

begin_run xvfb_any_folder Xvfb xdotool

[[ -x "$exe" ]] || fail "no game executable at $exe"
exe=$(realpath "$exe")

start_virtual_display 1280x720
export DISPLAY="$display"

# An empty folder of its own, holding none of the game's files.
start_folder="$work/elsewhere"
mkdir -p "$start_folder"
start_game "$work/game.log" SDL_AUDIODRIVER=dummy BVP_PLAY_SONG=l4st-b3ll

started=""
for _ in $(seq 600); do
    grep -q '^play: song started' "$work/game.log" 2>/dev/null && { started=yes; break; }
    grep -q 'BVP_PLAY_SONG: cannot play' "$work/game.log" 2>/dev/null && fail "the song was refused"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its song started"
    sleep 0.1
done
[[ -n "$started" ]] || fail "no song started within 60 s"
! grep -q 'Cannot read' "$work/game.log" || fail "a data file was not found: $(grep 'Cannot read' "$work/game.log")"

stop_game
echo "xvfb_any_folder: ok: the song started from $start_folder"
