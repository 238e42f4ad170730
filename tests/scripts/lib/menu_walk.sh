# Walking the real program's menus with key presses through the virtual display, shared by the
# real-window tests that go through the menus. Sourced after lib/virtual_display.sh; the
# calling script sets `exe`, `root`, `work` and `shots` (a folder for PNGs, or empty) and
# provides `fail`. The game's pid is kept in `game_pid`, its saves live under "$work/data".

# Keeps the screen as "$shots/<name>.png" when shots were asked for (needs imagemagick's import).
shot() {
    [[ -n "$shots" ]] && command -v import >/dev/null || return 0
    mkdir -p "$shots"
    import -window root "$shots/$1.png" 2>/dev/null
}

key() { xdotool key "$@" || fail "xdotool cannot press $*"; }

# Lines of the log that say the settings were written.
saves_in() { grep -c 'Settings saved!' "$1" 2>/dev/null; }

# Waits (up to 20 s) until the log tells of at least $2 saves.
await_saves() {
    local log=$1 want=$2
    for _ in $(seq 200); do
        (($(saves_in "$log") >= want)) && return 0
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended early"
        sleep 0.1
    done
    fail "the log shows $(saves_in "$log") saves, not $want"
}

# Starts the game in the background with its output in $1 and any further NAME=value settings,
# and waits for its window. It starts in the asset root, as `make run` starts it, unless
# `start_folder` names another folder.
start_game() {
    local log=$1
    shift
    (cd "${start_folder:-$root}" && exec env -u SDL_AUDIODRIVER -u BVP_HEADLESS XDG_DATA_HOME="$work/data" \
        XDG_RUNTIME_DIR="$work" "$@" "$exe") >"$log" 2>&1 &
    game_pid=$!
    for _ in $(seq 100); do
        xdotool search --name "Brisko' Vs Pelmo" >/dev/null 2>&1 && break
        sleep 0.1
    done
    # No window manager: the keys go to the window under the pointer, which covers the screen.
    xdotool mousemove 640 360 || fail "xdotool cannot reach the display"
}

# Starts the game and goes from the title to the main menu; $2 names the screenshots.
start_to_main_menu() {
    start_game "$1"
    sleep 2
    key Return # past the intro
    sleep 1.5
    shot "$2-title"
    key Return # the title's confirm: the main menu follows
    sleep 4
    shot "$2-main-menu"
}

# Starts the game and goes from the title to the options menu, which saves as it opens.
start_to_options() {
    start_to_main_menu "$1" "$2"
    key Up # "options"
    sleep 0.5
    key Return
    await_saves "$1" 1
    sleep 1.5 # the door opens
    shot "$2-options"
}

# Asks the game to quit (SIGTERM is a quit request) and fails unless it ends with status 0.
stop_game() {
    kill -TERM "$game_pid"
    for _ in $(seq 100); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    wait "$game_pid"
    local status=$?
    game_pid=""
    [[ "$status" == 0 ]] || fail "the game stopped with status $status"
}

# Fails unless the first $2 presses the play judged (its "play: judged" line in log $1) were
# all hits, "sick" or "good"; prints them.
expect_hits() {
    local log=$1 presses=$2 judged
    judged=$(grep '^play: judged' "$log") || fail "the play reported nothing judged"
    read -r -a ratings <<<"${judged#play: judged}"
    ((${#ratings[@]} >= presses)) || fail "only ${#ratings[@]} of $presses presses judged: $judged"
    for rating in "${ratings[@]:0:presses}"; do
        [[ "$rating" == sick || "$rating" == good ]] || fail "a press was judged \"$rating\": $judged"
    done
    echo "${ratings[*]:0:presses}"
}
