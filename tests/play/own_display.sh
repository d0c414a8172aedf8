# Sourced by the scripts here that need a display: start_display WIDTHxHEIGHT starts a display server of their own, on
# a number that the server picks for itself so that scripts run side by side never meet, with a window manager, and
# points DISPLAY at it. Its process is $display_server. The caller's EXIT trap ends it with the other jobs.
start_display() {
    local numberFile
    numberFile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
    display_server=$!
    for attempt in $(seq 100); do
        [[ -s $numberFile ]] && break
        if ((attempt == 100)) || ! kill -0 "$display_server" 2>/dev/null; then
            echo "the display server did not start" >&2
            rm -f "$numberFile"
            return 1
        fi
        sleep 0.1
    done
    export DISPLAY=:$(<"$numberFile")
    rm -f "$numberFile"
    openbox >/dev/null 2>&1 &
}
