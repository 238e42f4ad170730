# The private virtual display of the real-window tests, sourced by them, and the clean-up
# they all run on exit.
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
