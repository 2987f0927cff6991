# Shared by the end-to-end scenarios, each a script of its own that sources this file:
#   source "$(dirname "$0")/e2e_lib.sh" "$@"
# It takes the arguments PROGRAM SAMPLES_DIR, fails at once when a tool it needs is missing
# (naming the command and its Debian package), starts a private Xvfb display with openbox, and
# gives $work (removed on exit), $pids (stopped on exit), step, fail, require_tools,
# wait_for_window, wait_for_exit, wait_for_gone, activate, close_with_alt_f4 and first_start.
#
# Every wait has a time limit, so that a window manager that does not activate a window, or a
# program that never shows one, fails the scenario instead of hanging it. A failing scenario
# names the step it was at and leaves a screenshot of the display (failure.xwd, which
# `xwud -in failure.xwd` shows) and the logs in $E2E_OUTPUT, which ctest sets to the scenario's
# own folder in the build tree. A wait of 5 s or more is reported, to set the limits by.
set -uo pipefail

program=$1
samples=$2
here=$(cd "$(dirname "$0")" && pwd)
scenario=$(basename "$0" .sh)
output=${E2E_OUTPUT:-$PWD/$scenario}
rm -f "$output/failure.xwd" "$output"/*.log 2>/dev/null
# Under LeakSanitizer: what the desktop's own libraries keep is not the program's leak.
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Under ThreadSanitizer: on a real display the program loads a dozen system libraries that are
# not built for it (xcb, X11, Xrender, glib, dbus), and it sees their locking only in part. Their
# own accesses are ignored, as tsan.supp does for Qt's; the program's code stays checked.
if [[ -n ${TSAN_OPTIONS:-} ]]; then
    export TSAN_OPTIONS="$TSAN_OPTIONS ignore_noninstrumented_modules=1"
fi

# Time limits, in seconds, set from runs on a machine loaded well past its cores (sanitizer
# builds included), with a margin: one xdotool call that waits (activation, focus), a window to
# appear or go, a process to end. The xdotool calls that wait carry their 15 s in the line, so
# that a reader (and the check of bounded waits) sees the bound where the wait is.
xdotool_limit=15
window_limit=${E2E_WINDOW_LIMIT:-60}

source "$here/../support/require_tools.sh"
require_tools Xvfb:xvfb openbox:openbox xdotool:xdotool xwd:x11-apps xprop:x11-utils \
    xwininfo:x11-utils timeout:coreutils od:coreutils cmp:diffutils grep:grep sed:sed

work=$(mktemp -d)
pids=()
# Stops what the scenario started: politely, then, after a while, for good.
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${pids[@]}"; do
        wait_until 10 process_gone "$pid" || kill -9 "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

process_gone() {
    ! kill -0 "$1" 2>/dev/null
}

current_step="starting the display"
# step TEXT: what the scenario does next, named when it fails there.
step() {
    current_step=$*
    echo "--- $current_step" >&2
}

# Keeps what shows the failure: the whole display, the program's output, the window manager's.
save_evidence() {
    mkdir -p "$output" || return
    if [[ -n ${DISPLAY:-} ]] && timeout 20 xwd -root -silent >"$output/failure.xwd" 2>/dev/null; then
        echo "screenshot: $output/failure.xwd" >&2
    fi
    cp "$work"/*.log "$output/" 2>/dev/null
    echo "logs: $output" >&2
}

fail() {
    trap - TERM
    echo "FAILED at step '$current_step': $*" >&2
    save_evidence
    exit 1
}
# ctest ends a scenario past its time limit with SIGTERM: it still says where it was.
trap 'fail "stopped from outside (time limit of the test?)"' TERM

# Every xdotool call has a time limit, whichever scenario makes it: one that waits for the window
# manager or for a window (a synchronous activation or search, behave) and gets no answer ends
# with 124 instead of hanging. The calls below that wait set their own, shorter limit.
xdotool() {
    timeout 60 xdotool "$@"
}

# wait_until SECONDS COMMAND...: true once COMMAND succeeds, false when SECONDS have passed.
wait_until() {
    local start=$SECONDS end=$((SECONDS + $1))
    shift
    until "$@"; do
        if ((SECONDS >= end)); then
            ((end - start < 5)) || echo "gave up after $((SECONDS - start)) s: $*" >&2
            return 1
        fi
        sleep 0.1
    done
    ((SECONDS - start < 5)) || echo "waited $((SECONDS - start)) s: $*" >&2
}

# Xvfb picks a free display itself and writes its number: no clash with another run. Where the
# machine's displays are shared out, E2E_DISPLAYS=FIRST-LAST keeps the scenario to those numbers.
start_xvfb() {
    : >"$work/display"
    exec 3>"$work/display"
    Xvfb "$@" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >>"$work/xvfb.log" 2>&1 &
    local xvfb=$!
    exec 3>&-
    wait_until "$window_limit" eval '[[ -s $work/display ]] || ! kill -0 $xvfb 2>/dev/null'
    if [[ -s $work/display ]]; then
        pids+=("$xvfb")
        return 0
    fi
    kill -9 "$xvfb" 2>/dev/null
    return 1
}
if [[ -n ${E2E_DISPLAYS:-} ]]; then
    started=
    for number in $(seq "${E2E_DISPLAYS%-*}" "${E2E_DISPLAYS#*-}"); do
        [[ -e /tmp/.X$number-lock ]] && continue
        start_xvfb ":$number" && started=yes && break
    done
    [[ -n $started ]] || fail "no display of $E2E_DISPLAYS was free: $(cat "$work/xvfb.log")"
else
    start_xvfb || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
fi
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
echo "display $DISPLAY"

# Without a window manager xdotool cannot close a Qt window; with openbox, Alt+F4 closes it as
# a user's key does. Openbox runs its start-up command once it has taken its keys: a window shown
# before then is not activated, and an Alt+F4 pressed before then is lost.
step "starting the window manager"
# One that could not open the display (a new server on a loaded machine) is started again.
start_openbox() {
    openbox --startup "touch $work/openbox.ready" >>"$work/openbox.log" 2>&1 &
    openbox_pid=$!
    pids+=($openbox_pid)
}
manages_display() {
    [[ -e $work/openbox.ready ]] &&
        timeout 10 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$openbox_pid" 2>/dev/null || start_openbox
    return 1
}
start_openbox
wait_until "$window_limit" manages_display || fail "openbox did not start: $(cat "$work/openbox.log")"

# The id of the visible window whose name matches, within SECONDS; empty on time-out.
wait_for_window() {
    local pattern=$1 id start=$SECONDS end=$((SECONDS + $2))
    while :; do
        id=$(timeout 10 xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1)
        if [[ -n $id ]]; then
            ((SECONDS - start < 5)) || echo "waited $((SECONDS - start)) s: window $pattern" >&2
            echo "$id"
            return 0
        fi
        ((SECONDS < end)) || return 1
        sleep 0.1
    done
}

window_shown() {
    [[ -n $(timeout 10 xdotool search --onlyvisible --name "$1" 2>/dev/null) ]]
}

window_not_shown() {
    ! window_shown "$1"
}

# True once no visible window's name matches, within SECONDS.
wait_for_gone() {
    wait_until "$2" window_not_shown "$1"
}

# The exit code of a process, within SECONDS; 124 on time-out.
wait_for_exit() {
    local pid=$1
    wait_until "$2" process_gone "$pid" || return 124
    wait "$pid"
}

window_active() {
    local id=$1
    [[ $(timeout 10 xdotool getactivewindow 2>/dev/null) == "$id" ||
        $(timeout 10 xdotool getwindowfocus 2>/dev/null) == "$id" ]]
}

# A click on the window's title bar, or, where none shows above it, in its top right corner. Two
# clicks on a title bar close together would be a double click, which maximizes the window.
last_click=0
click_on_window() {
    local X Y WIDTH HEIGHT SCREEN WINDOW now
    eval "$(timeout 10 xdotool getwindowgeometry --shell "$1")" || return 1
    now=$(date +%s%N)
    ((now - last_click < 1500000000)) && sleep 1.5
    last_click=$(date +%s%N)
    if ((Y >= 15)); then
        timeout 10 xdotool mousemove $((X + WIDTH / 2)) $((Y - 8)) click 1
    else
        timeout 10 xdotool mousemove $((X + WIDTH - 3)) $((Y + 3)) click 1
    fi
}

# activate WINDOW: gives the window the keyboard. The window manager is asked first; where it has
# not activated the window in time (a loaded machine), a click on the window does it, as a user
# would; a window that neither makes active fails the scenario.
activate() {
    local id=$1 start=$SECONDS
    if timeout 15 xdotool windowactivate --sync "$id" >/dev/null 2>&1 ||
        timeout 15 xdotool windowfocus --sync "$id" >/dev/null 2>&1; then
        ((SECONDS - start < 5)) || echo "waited $((SECONDS - start)) s: activation of $id" >&2
        return 0
    fi
    echo "window $id was not activated in ${xdotool_limit} s: clicking on it" >&2
    click_on_window "$id"
    wait_until "$xdotool_limit" window_active "$id" || fail "window $id could not be activated"
}

window_hidden() {
    ! timeout 10 xwininfo -id "$1" 2>/dev/null | grep -q IsViewable
}

# Alt+F4 in the window, until it no longer shows: on a loaded machine openbox now and then takes
# the key before it has taken the window's activation, and closes nothing.
close_with_alt_f4() {
    local id=$1 end=$((SECONDS + window_limit))
    while :; do
        activate "$id"
        xdotool key --clearmodifiers alt+F4
        wait_until 10 window_hidden "$id" && return 0
        ((SECONDS < end)) || return 1
        echo "window $id still shows 10 s after Alt+F4: again" >&2
    done
}

main_title='Trelvix  2.0b - Display your GCP Telephone Charges'

# A first start of TRELVIX /ENGLISH ARGS... in the current directory, which holds no TRELX.INI:
# the wrong-profile box is answered, then the main window waited for. Sets $pid and $window; what
# the program says goes to $work/program.log.
first_start() {
    step "first start: the wrong-profile box"
    "$program" /ENGLISH "$@" >"$work/program.log" 2>&1 &
    pid=$!
    pids+=($pid)
    local box
    box=$(wait_for_window '^TRELX.INI$' "$window_limit") ||
        fail "no wrong-profile box; program said: $(cat "$work/program.log")"
    activate "$box"
    xdotool key --clearmodifiers Return
    step "first start: the main window"
    window=$(wait_for_window "^$main_title\$" "$window_limit") ||
        fail "no main window; program said: $(cat "$work/program.log")"
}
