#!/usr/bin/env bash
# How long after a key goes down the game judges it, measured on a real window: the real program
# plays the edition's song by itself (BVP_PLAY_SONG) while the song's first player notes are
# pressed through the X server's XTest extension at their chart times, each moved a little at
# random so the keys meet the frames at every phase. The time of each sending (the monotonic
# clock) is set against the time the game says it judged the press at, and the median, 95th
# percentile and maximum are printed, at 60 and at 240 frames a second, with the machine's load.
#
#   bash xvfb_press_latency.sh <game executable> <asset root>
#
# The time it takes the X server to take a key (the round trip of its sending) is printed too:
# on a busy machine that is most of the figures, and the game judges no key later than that.
# A measuring tool: it fails only when something is broken (a key not judged, or judged twice,
# or judged before it was sent or after the server had taken it, or a press that is not a
# hit), never on the figures, which a busy machine makes worse. Skips (status 77) when Xvfb or python3 is missing.
# BVP_LATENCY_PRESSES (40) and BVP_LATENCY_FRAMERATES ("60 240") change the run.
set -u

exe=${1:?usage: xvfb_press_latency.sh <game exe> <asset root>}
root=${2:?usage: xvfb_press_latency.sh <game exe> <asset root>}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
keys_tool="$here/xvfb_keys.py"
# shellcheck source=lib/virtual_display.sh
source "$here/lib/virtual_display.sh"
# shellcheck source=lib/menu_walk.sh
source "$here/lib/menu_walk.sh"
song=l4st-b3ll
presses=${BVP_LATENCY_PRESSES:-40}
framerates=${BVP_LATENCY_FRAMERATES:-60 240}

begin_run xvfb_press_latency Xvfb xdotool python3

[[ -x "$exe" ]] || fail "no game executable at $exe"
exe=$(realpath "$exe")
chart="$root/assets/data/$song/$song.json"
[[ -f "$chart" ]] || fail "no chart at $chart"

start_virtual_display 1280x720
export DISPLAY="$display"

for framerate in $framerates; do
    mkdir -p "$work/data/Pelmo/BriskoVsPelmo"
    echo "{\"framerate\": $framerate}" >"$work/data/Pelmo/BriskoVsPelmo/save.json"
    log="$work/game-$framerate.log"
    start_game "$log" BVP_PLAY_SONG="$song"
    BVP_JUDGE_KEYS=xtest BVP_JUDGE_JITTER_MS=10 \
        python3 "$keys_tool" play "$log" "$chart" "$presses" "$game_pid" >"$work/sent.log" \
        || fail "the keys could not be played: $(cat "$work/sent.log")"
    load=$(uptime)
    sleep 0.2
    stop_game
    echo "at $framerate frames a second (load: ${load##*load average: }):"
    BVP_JUDGE_KEYS=xtest python3 "$keys_tool" latency "$log" "$work/sent.log" || fail "the presses at $framerate frames a second"
    expect_hits "$log" "$presses" >/dev/null || exit 1
done
echo "xvfb_press_latency: ok"
