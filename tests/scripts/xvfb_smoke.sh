#!/usr/bin/env bash
# The real program in a real window on a virtual display: on a fresh save it must show its
# first screen, the flashing-lights warning, with the warning's lines where the screen puts
# them, follow a window resize, and stop cleanly when asked.
#
#   bash xvfb_smoke.sh <game executable> <asset root>
#
# Runs without a sound card on purpose (SDL_AUDIODRIVER unset): the game must then keep its
# mixer on the steady clock and carry on. Exits non-zero with a message on the first failure;
# the screen at that moment is kept as a PNG next to the log for a look.
set -u

exe=${1:?usage: xvfb_smoke.sh <game exe> <asset root>}
root=${2:?usage: xvfb_smoke.sh <game exe> <asset root>}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
screen_tool="$here/xvfb_screen.py"
# shellcheck source=lib/virtual_display.sh
source "$here/lib/virtual_display.sh"

title="Brisko' Vs Pelmo"
screen_w=1280 screen_h=720
game_w=1280 game_h=720
# What the first screen shows, in game pixels: five centred lines of white type between
# y 190 and 530 over the backdrop, and none in the margins beside and below them.
expectations=(
    "bright:480,190,320,40:1500"
    "bright:290,260,720,50:3000"
    "bright:500,490,300,40:1500"
    "nobright:20,150,230,400"
    "nobright:40,600,1200,100"
)
# The window size after the resize: another aspect, so the game is fitted with bars.
resized_w=960 resized_h=600
# How long each look may take to come true, in seconds.
patience=${BVP_SMOKE_PATIENCE:-20}

work=$(mktemp -d "${TMPDIR:-/tmp}/bvp-smoke.XXXXXX")
xvfb_pid="" game_pid=""

trap stop_run EXIT

fail() {
    echo "xvfb_smoke: FAIL: $*" >&2
    if [[ -f "$work/Xvfb_screen0" ]]; then
        local keep="${TMPDIR:-/tmp}/bvp-smoke-failure.png"
        python3 "$screen_tool" png "$work/Xvfb_screen0" "$keep" && echo "screen saved: $keep" >&2
    fi
    if [[ -f "$work/game.log" ]]; then
        echo "---- game output (last 40 lines)" >&2
        tail -n 40 "$work/game.log" >&2
    fi
    exit 1
}

command -v Xvfb >/dev/null || fail "Xvfb is not installed (scripts/install-deps installs it)"
command -v python3 >/dev/null || fail "python3 is needed to read the screen"
[[ -x "$exe" ]] || fail "no game executable at $exe"
[[ -d "$root" ]] || fail "no asset root at $root"

# ---------------------------------------------------------------- the virtual display
start_virtual_display "${screen_w}x${screen_h}" -fbdir "$work"
fb="$work/Xvfb_screen0"

# ---------------------------------------------------------------- the game
# A save folder of its own, so the start is a first start.
mkdir -p "$work/data"
(cd "$root" && exec env -u SDL_AUDIODRIVER -u BVP_HEADLESS DISPLAY="$display" \
    XDG_DATA_HOME="$work/data" "$exe") \
    >"$work/game.log" 2>&1 &
game_pid=$!

window_geometry() {
    python3 "$screen_tool" window "$display" "$title" 2>/dev/null
}

# Waits until the window has the given size and shows the expected picture.
# $1 $2: expected window size.
await_picture() {
    local want_w=$1 want_h=$2 geometry="" last="no window yet"
    local deadline=$((SECONDS + patience))
    while ((SECONDS < deadline)); do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            wait "$game_pid"
            local status=$?
            game_pid=""
            fail "the game ended early with status $status"
        fi
        geometry=$(window_geometry)
        if [[ -n "$geometry" && "$geometry" != "none" ]]; then
            read -r wx wy ww wh <<<"$geometry"
            if [[ "$ww" == "$want_w" && "$wh" == "$want_h" ]]; then
                if last=$(python3 "$screen_tool" check "$fb" "$wx,$wy,$ww,$wh" \
                    "$game_w,$game_h" "${expectations[@]}"); then
                    echo "xvfb_smoke: the ${ww}x${wh} window at ($wx, $wy) shows the first screen"
                    return 0
                fi
            else
                last="window is ${ww}x${wh}"
            fi
        fi
        sleep 0.25
    done
    fail "the ${want_w}x${want_h} window does not show the first screen within ${patience} s:
$last"
}

await_picture "$screen_w" "$screen_h"

python3 "$screen_tool" resize "$display" "$title" "$resized_w" "$resized_h" \
    || fail "cannot resize the game window"
await_picture "$resized_w" "$resized_h"
# ---------------------------------------------------------------- a clean stop
# SIGTERM reaches the game as a quit request; it must end by itself with status 0.
kill -TERM "$game_pid"
status=""
for _ in $(seq 100); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
        wait "$game_pid"
        status=$?
        break
    fi
    sleep 0.1
done
[[ -n "$status" ]] || fail "the game did not stop within 10 s of a quit request"
game_pid=""
[[ "$status" == 0 ]] || fail "the game stopped with status $status"

echo "xvfb_smoke: ok"
