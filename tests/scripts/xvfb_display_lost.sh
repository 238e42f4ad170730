#!/usr/bin/env bash
# The display goes away under a song in play (the X server stops): the game must leave at once
# with its one line and status 1, not crash while tearing itself down.
#
#   bash xvfb_display_lost.sh <game executable> <asset root>
#
# Skips (status 77) when Xvfb is missing.
set -u

exe=${1:?usage: xvfb_display_lost.sh <game exe> <asset root>}
root=${2:?usage: xvfb_display_lost.sh <game exe> <asset root>}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=lib/virtual_display.sh
source "$here/lib/virtual_display.sh"

skip() {
    echo "xvfb_display_lost: SKIP: $*"
    exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb is not installed (scripts/install-deps installs it)"

work=$(mktemp -d "${TMPDIR:-/tmp}/bvp-lost.XXXXXX")
xvfb_pid="" game_pid=""
trap stop_run EXIT

fail() {
    echo "xvfb_display_lost: FAIL: $*" >&2
    [[ -f "$work/game.log" ]] && { echo "---- game output (last 30 lines)" >&2; tail -n 30 "$work/game.log" >&2; }
    exit 1
}

[[ -x "$exe" ]] || fail "no game executable at $exe"
exe=$(realpath "$exe")

start_virtual_display 1280x720

# The song in play: its music, voices and notes all running when the display goes.
(cd "$root" && exec env -u BVP_HEADLESS SDL_AUDIODRIVER=dummy DISPLAY="$display" \
    XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work" BVP_PLAY_SONG=l4st-b3ll "$exe") \
    >"$work/game.log" 2>&1 &
game_pid=$!

# The display goes once the song plays, so the game is in its frame loop and not still building
# the play (which a busy machine can stretch past the time allowed for leaving).
started=""
for _ in $(seq 600); do
    grep -q '^play: song started' "$work/game.log" 2>/dev/null && { started=yes; break; }
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before the song started"
    sleep 0.1
done
[[ -n "$started" ]] || fail "no song started within 60 s"
sleep 1
kill -0 "$game_pid" 2>/dev/null || fail "the game ended before the display went away"

kill -KILL "$xvfb_pid"
wait "$xvfb_pid" 2>/dev/null
xvfb_pid=""

status=""
for _ in $(seq 100); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
        wait "$game_pid"
        status=$?
        game_pid=""
        break
    fi
    sleep 0.1
done
[[ -n "$status" ]] || fail "the game was still running 10 s after its display went away"
grep -q "The connection to the display was lost" "$work/game.log" ||
    fail "the game did not say that its display was lost"
grep -q "Uncaught Error\|Crash dump" "$work/game.log" && fail "the game crashed on the way out"
[[ "$status" == 1 ]] || fail "the game ended with status $status, not 1"
echo "xvfb_display_lost: the game left at once when its display went away"
