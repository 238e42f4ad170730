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
song=l4st-b3ll
presses=8
framerate=${BVP_JUDGE_FRAMERATE:-60}

skip() {
    echo "xvfb_judge: SKIP: $*"
    exit 77
}
for tool in Xvfb xdotool python3; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps installs it)"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/bvp-judge.XXXXXX")
xvfb_pid="" game_pid=""

trap stop_run EXIT

fail() {
    echo "xvfb_judge: FAIL: $*" >&2
    if [[ -f "$work/game.log" ]]; then
        echo "---- game output (last 40 lines)" >&2
        tail -n 40 "$work/game.log" >&2
    fi
    exit 1
}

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
(cd "$root" && exec env -u SDL_AUDIODRIVER -u BVP_HEADLESS XDG_DATA_HOME="$work/data" \
    XDG_RUNTIME_DIR="$work" BVP_PLAY_SONG="$song" "$exe") >"$work/game.log" 2>&1 &
game_pid=$!

# No window manager: the keys go to the window under the pointer, which covers the screen.
xdotool mousemove 640 360 || fail "xdotool cannot reach the display"
python3 "$keys_tool" play "$work/game.log" "$chart" "$presses" "$game_pid" >"$work/sent.log" \
    || fail "the keys could not be played: $(cat "$work/sent.log")"
sleep 0.2

# SIGTERM reaches the game as a quit request; the play reports what it judged as it ends.
kill -TERM "$game_pid"
for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
wait "$game_pid"
status=$?
game_pid=""
[[ "$status" == 0 ]] || fail "the game stopped with status $status"

python3 "$keys_tool" report "$work/game.log" "$work/sent.log"
judged=$(grep '^play: judged' "$work/game.log") || fail "the play reported nothing judged"
read -r -a ratings <<<"${judged#play: judged}"
((${#ratings[@]} >= presses)) || fail "only ${#ratings[@]} of $presses presses judged: $judged"
for rating in "${ratings[@]:0:presses}"; do
    [[ "$rating" == sick || "$rating" == good ]] || fail "a press was judged \"$rating\": $judged"
done
echo "xvfb_judge: ok at $framerate frames a second: ${ratings[*]:0:presses}"
