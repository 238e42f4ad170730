#!/usr/bin/env bash
# The real program in a real window on a virtual display plays the edition's song by itself
# (BVP_PLAY_SONG), while the first notes the player sings are pressed through the X server with
# xdotool at their chart times. Every press must be judged a hit ("sick" or "good": the key
# reaches the game a few milliseconds late), and none a miss.
#
#   bash xvfb_judge.sh <game executable> <asset root>
#
# Skips (status 77) when Xvfb or xdotool is missing. Set BVP_JUDGE_FRAMERATE (60 to 240) to
# play at another frame rate; the judged lateness of each press is printed either way.
set -u

exe=${1:?usage: xvfb_judge.sh <game exe> <asset root>}
root=${2:?usage: xvfb_judge.sh <game exe> <asset root>}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
keys_tool="$here/xvfb_keys.py"
# shellcheck source=lib/virtual_display.sh
source "$here/lib/virtual_display.sh"
# shellcheck source=lib/menu_walk.sh
source "$here/lib/menu_walk.sh"
song=l4st-b3ll
presses=8
framerate=${BVP_JUDGE_FRAMERATE:-60}

begin_run xvfb_judge Xvfb xdotool python3

[[ -x "$exe" ]] || fail "no game executable at $exe"
exe=$(realpath "$exe")
chart="$root/assets/data/$song/$song.json"
[[ -f "$chart" ]] || fail "no chart at $chart"

# ---------------------------------------------------------------- the virtual display
start_virtual_display 1280x720
export DISPLAY="$display"

# ---------------------------------------------------------------- the game
# Saves of its own: the default settings (ghost tapping on), at the frame rate asked for.
mkdir -p "$work/data/Pelmo/BriskoVsPelmo"
echo "{\"framerate\": $framerate}" >"$work/data/Pelmo/BriskoVsPelmo/save.json"
start_game "$work/game.log" BVP_PLAY_SONG="$song"
python3 "$keys_tool" play "$work/game.log" "$chart" "$presses" "$game_pid" >"$work/sent.log" \
    || fail "the keys could not be played: $(cat "$work/sent.log")"
sleep 0.2

# The play reports what it judged as it ends.
stop_game

python3 "$keys_tool" report "$work/game.log" "$work/sent.log"
ratings=$(expect_hits "$work/game.log" "$presses") || exit 1
echo "xvfb_judge: ok at $framerate frames a second: $ratings"
