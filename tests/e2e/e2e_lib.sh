# Shared by the end-to-end scenarios, each a script of its own that sources this file:
#   source "$(dirname "$0")/e2e_lib.sh" "$@"
# It takes the arguments PROGRAM SAMPLES_DIR, skips (exit 77) without Xvfb, openbox or xdotool,
# starts a private Xvfb display with openbox, and gives $work (removed on exit), $pids (stopped
# on exit), fail, wait_for_window, wait_for_exit, close_with_alt_f4 and first_start.
set -uo pipefail

program=$1
samples=$2
here=$(cd "$(dirname "$0")" && pwd)
# Under LeakSanitizer: what the desktop's own libraries keep is not the program's leak.
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# Under ThreadSanitizer: on a real display the program loads a dozen system libraries that are
# not built for it (xcb, X11, Xrender, glib, dbus), and it sees their locking only in part. Their
# own accesses are ignored, as tsan.supp does for Qt's; the program's code stays checked.
if [[ -n ${TSAN_OPTIONS:-} ]]; then
    export TSAN_OPTIONS="$TSAN_OPTIONS ignore_noninstrumented_modules=1"
fi

for tool in Xvfb openbox xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/install-deps installs it)"
        exit 77
    fi
done

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*"
    exit 1
}

# Xvfb picks a free display itself and writes its number: no clash with another run.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
echo "display $DISPLAY"

# Without a window manager xdotool cannot close a Qt window; with openbox, Alt+F4 closes it as
# a user's key does.
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

# The id of the visible window whose name matches, within a time limit; empty on time-out.
wait_for_window() {
    local pattern=$1 seconds=$2 id
    for _ in $(seq $((seconds * 10))); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n1)
        if [[ -n $id ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The exit code of a process, within a time limit; 124 on time-out.
wait_for_exit() {
    local pid=$1 seconds=$2
    for _ in $(seq $((seconds * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            return $?
        fi
        sleep 0.1
    done
    return 124
}

close_with_alt_f4() {
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
    xdotool key --clearmodifiers alt+F4
}


main_title='Trelvix  2.0b - Display your GCP Telephone Charges'

# A first start of TRELVIX /ENGLISH ARGS... in the current directory, which holds no TRELX.INI:
# the wrong-profile box is answered, then the main window waited for. Sets $pid and $window; what
# the program says goes to $work/program.log.
first_start() {
    "$program" /ENGLISH "$@" >"$work/program.log" 2>&1 &
    pid=$!
    pids+=($pid)
    local box
    box=$(wait_for_window '^TRELX.INI$' 30) || fail "no wrong-profile box; program said: $(cat "$work/program.log")"
    xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
    xdotool key --clearmodifiers Return
    window=$(wait_for_window "^$main_title\$" 30) || fail "no main window; program said: $(cat "$work/program.log")"
}
