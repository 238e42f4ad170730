#!/usr/bin/env bash
# The options menu in the real program under a virtual display, with real key presses: from the
# title through the main menu to the options' "Gameplay" page, where accept checks "Downscroll";
# back, back, quit. The save must then hold downScroll = true, and a second run must load it:
# there an accept within the page's first five frames must not check "Controller Mode", and
# accept on "Downscroll" must uncheck it, so the save holds false only when the second run
# started with the box checked.
#
#   bash xvfb_options.sh <game executable> <asset root>
#
# Skips (status 77) when Xvfb, xdotool or python3 is missing. With BVP_OPTIONS_SHOTS=<folder>
# the screen is kept as PNGs at each step (needs imagemagick's import).
set -u

exe=${1:?usage: xvfb_options.sh <game exe> <asset root>}
root=${2:?usage: xvfb_options.sh <game exe> <asset root>}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib/virtual_display.sh
source "$here/lib/virtual_display.sh"
# shellcheck source=lib/menu_walk.sh
source "$here/lib/menu_walk.sh"
shots=${BVP_OPTIONS_SHOTS:-}

begin_run xvfb_options Xvfb xdotool python3

[[ -x "$exe" ]] || fail "no game executable at $exe"
exe=$(realpath "$exe")

start_virtual_display 1280x720
export DISPLAY="$display"

# A save of its own that has seen the first-run warning, so the game opens on the title.
save_dir="$work/data/Pelmo/BriskoVsPelmo"
save="$save_dir/save.json"
mkdir -p "$save_dir"
echo '{"flashing": true}' >"$save"

# The value of a field of the save file ("absent" when it has none).
saved() {
    python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print(str(d.get(sys.argv[2], "absent")).lower())' \
        "$save" "$1"
}

# ---------------------------------------------------------------- first run: check the box
log1="$work/game1.log"
start_to_options "$log1" first
key Up # "Gameplay"
sleep 0.3
key Return
sleep 1
key Down # "Downscroll"
sleep 0.3 # well past the page's first five frames
key Return
sleep 0.5
shot first-gameplay-page
key Escape
await_saves "$log1" 2
sleep 0.5
key Escape
sleep 2
shot first-back-in-main-menu
stop_game
[[ "$(saved downScroll)" == true ]] || fail "the save holds downScroll = $(saved downScroll)"
echo "xvfb_options: the first run saved downScroll = true"

# ---------------------------------------------------------------- second run: load and uncheck
log2="$work/game2.log"
start_to_options "$log2" second
# The menu reopens on the first page in a new process; "Gameplay" is one up from it.
key Up
sleep 0.3
# Open the page and accept again at once: the second accept falls in the page's first frames,
# on "Controller Mode", and must leave it unchecked.
key --delay 30 Return Return
sleep 1
key Down # "Downscroll", which must show checked
sleep 0.5
shot second-gameplay-page
key Return # checked -> unchecked
sleep 0.5
key Escape
await_saves "$log2" 2
stop_game
[[ "$(saved controllerMode)" == false ]] ||
    fail "an accept in the page's first frames checked \"Controller Mode\""
[[ "$(saved downScroll)" == false ]] ||
    fail "after the second run the save holds downScroll = $(saved downScroll): the box was not loaded checked"
echo "xvfb_options: ok"
