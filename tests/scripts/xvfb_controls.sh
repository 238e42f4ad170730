#!/usr/bin/env bash
# Rebinding keys in the real program under a virtual display, with real key presses. The first
# run goes from the title through the options menu to "Controls", binds K as the main key of
# the left lane and J as the second key of menu "Down", and backs out to the main menu. The
# bindings save "controls_v2" must then hold both. A second run must take J as menu "Down": two
# presses of J from "STORY MODE" reach "OPTIONS", which saves as it opens. A third run plays
# the edition's song and presses the first notes on K (left), Down, Up and Right: every press
# must be a hit.
#
#   bash xvfb_controls.sh <game executable> <asset root>
#
# Skips (status 77) when Xvfb, xdotool or python3 is missing. With BVP_CONTROLS_SHOTS=<folder>
# the screen is kept as PNGs at each step (needs imagemagick's import).
set -u

exe=${1:?usage: xvfb_controls.sh <game exe> <asset root>}
root=${2:?usage: xvfb_controls.sh <game exe> <asset root>}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
keys_tool="$here/xvfb_keys.py"
# shellcheck source=lib/virtual_display.sh
source "$here/lib/virtual_display.sh"
# shellcheck source=lib/menu_walk.sh
source "$here/lib/menu_walk.sh"
shots=${BVP_CONTROLS_SHOTS:-}
song=l4st-b3ll
presses=8

begin_run xvfb_controls Xvfb xdotool python3

[[ -x "$exe" ]] || fail "no game executable at $exe"
exe=$(realpath "$exe")
chart="$root/assets/data/$song/$song.json"
[[ -f "$chart" ]] || fail "no chart at $chart"

start_virtual_display 1280x720
export DISPLAY="$display"

# A save of its own that has seen the first-run warning, so the game opens on the title.
mkdir -p "$work/data/Pelmo/BriskoVsPelmo"
echo '{"flashing": true}' >"$work/data/Pelmo/BriskoVsPelmo/save.json"
bindings="$work/data/Pelmo/tinmarigold/controls_v2.json"

# The saved keys of an action, as "main,second" key codes.
bound() {
    python3 -c 'import json,sys; d=json.load(open(sys.argv[1]))["customControls"]; print(",".join(str(k) for k in d[sys.argv[2]]))' \
        "$bindings" "$1" 2>/dev/null || echo "unreadable"
}

# ---------------------------------------------------------------- first run: rebind
log1="$work/game1.log"
start_to_options "$log1" first
key Down # "Controls", one below "Note Colors"
sleep 0.3
key Return
sleep 1
# The page opens on the left lane's main key.
key Return
sleep 0.5
key k
sleep 0.5
# Down from the left lane: its three other lanes, then the menu's "Left" and "Down".
for _ in 1 2 3 4 5; do
    key Down
    sleep 0.2
done
key Right # the second column
sleep 0.3
key Return
sleep 0.5
key j
sleep 0.5
shot first-controls
key Escape # the page closes
sleep 0.5
key Escape # the options menu closes and saves
await_saves "$log1" 2
sleep 2
stop_game
# K is 75 and J 74; the left lane keeps LEFT (37), menu "Down" keeps S (83).
[[ "$(bound note_left)" == 75,37 ]] || fail "the left lane is bound to $(bound note_left), not 75,37"
[[ "$(bound ui_down)" == 83,74 ]] || fail "menu \"Down\" is bound to $(bound ui_down), not 83,74"
echo "xvfb_controls: the first run saved K for the left lane and J for menu \"Down\""

# ---------------------------------------------------------------- second run: J is "Down"
log2="$work/game2.log"
start_to_main_menu "$log2" second
key j # "CREDITS"
sleep 0.5
key j # "OPTIONS"
sleep 0.5
shot second-main-menu-on-options
key Return
await_saves "$log2" 1
sleep 1
stop_game
grep -q 'play: song started' "$log2" && fail "J did not move the menu: accept started the story"
echo "xvfb_controls: J moved the main menu's highlight to the options"

# ---------------------------------------------------------------- third run: K hits the left lane
log3="$work/game3.log"
start_game "$log3" BVP_PLAY_SONG="$song"
BVP_JUDGE_LANE_KEYS=k,Down,Up,Right python3 "$keys_tool" play "$log3" "$chart" "$presses" \
    "$game_pid" >"$work/sent.log" || fail "the keys could not be played: $(cat "$work/sent.log")"
grep -q '^sent 0 ' "$work/sent.log" || fail "none of the first $presses notes is on the left lane"
sleep 0.2
stop_game
ratings=$(expect_hits "$log3" "$presses") || exit 1
echo "xvfb_controls: ok; the rebound keys played $ratings"
