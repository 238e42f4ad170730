# The private virtual display of the real-window tests, sourced by them: the start of a run, the
# display, and the clean-up they all run on exit.
#
#   start_virtual_display 1280x720 [more Xvfb arguments]
#
# Starts Xvfb at that size (24-bit, no TCP), which picks a free display and writes its number
# to descriptor 3; no window manager runs, so a window gets exactly the size it asks for. Sets
# `xvfb_pid` and `display` (":N"); the log goes to "$work/xvfb.log". Fails through the calling
# script's own `fail`.
start_virtual_display() {
    local size=$1
    shift
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp "$@" \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s "$work/display" ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb stopped at once: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    [[ -s "$work/display" ]] || fail "Xvfb gave no display number"
    display=":$(head -n1 "$work/display")"
}

# Ends the game (`game_pid`) and the display (`xvfb_pid`) when they still run, and removes the
# run's folder `work`. The scripts install it with `trap stop_run EXIT`.
stop_run() {
    if [[ -n "${game_pid:-}" ]] && kill -0 "$game_pid" 2>/dev/null; then
        kill -KILL "$game_pid" 2>/dev/null
        wait "$game_pid" 2>/dev/null
    fi
    if [[ -n "${xvfb_pid:-}" ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill -TERM "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$work"
}

# Opens a real-window test named $1 (the prefix of its messages): skips it (status 77) when one
# of the tools named after it is missing, makes the run's folder `work` and installs the
# clean-up. The script may define its own `fail` afterwards.
begin_run() {
    run_name=$1
    shift
    for tool in "$@"; do
        command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps installs it)"
    done
    work=$(mktemp -d "${TMPDIR:-/tmp}/bvp-$run_name.XXXXXX")
    xvfb_pid="" game_pid=""
    trap stop_run EXIT
}

skip() {
    echo "$run_name: SKIP: $*"
    exit 77
}

# Ends the run as failed: the reason, then the end of each game log of the run.
fail() {
    echo "$run_name: FAIL: $*" >&2
    for log in "$work"/game*.log; do
        [[ -f "$log" ]] || continue
        echo "---- $(basename "$log") (last 30 lines)" >&2
        tail -n 30 "$log" >&2
    done
    exit 1
}
