#!/usr/bin/env bash
# End-to-end test of TRELVIX on a virtual X display:
#   1. without "/ENGLISH" it shows the window "Can not load Resource DLL - TRELX2G" and, once
#      that window is closed with Alt+F4, exits with 3;
#   2. with "/ENGLISH" and a sample log, in a directory without TRELX.INI, it asks about the
#      missing profile, then shows the main window; Alt+F4 ends it with 0 and TRELX.INI exists.
# Every wait is bounded; every process started here is stopped on the way out.
#
#   e2e_test.sh PROGRAM SAMPLES_DIR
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

# 1. The German module is not delivered.
mkdir "$work/german" && cd "$work/german" || exit 1
"$program" >"$work/german.log" 2>&1 &
pid=$!
pids+=($pid)
window=$(wait_for_window '^TRELVIX$' 30) || fail "no error window; program said: $(cat "$work/german.log")"
echo "error window $window: $(xdotool getwindowname "$window")"
close_with_alt_f4 "$window"
wait_for_exit "$pid" 30
code=$?
[[ $code -eq 3 ]] || fail "the error window's end gave exit code $code, not 3; program said: $(cat "$work/german.log")"
echo "exit code 3 after the error window"

# 2. English, with a sample log, on a first start.
mkdir "$work/english" && cd "$work/english" || exit 1
"$program" /ENGLISH "$samples/LOG03-96.CIS" >"$work/english.log" 2>&1 &
pid=$!
pids+=($pid)
box=$(wait_for_window '^TRELX.INI$' 30) || fail "no wrong-profile box; program said: $(cat "$work/english.log")"
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
xdotool key --clearmodifiers Return
title='Trelvix  2.0b - Display your GCP Telephone Charges'
window=$(wait_for_window "^$title\$" 30) || fail "no main window; program said: $(cat "$work/english.log")"
[[ $(xdotool getwindowname "$window") == "$title" ]] || fail "main window title"
echo "main window $window: $title"
[[ -f TRELX.INI ]] || fail "the first start wrote no TRELX.INI"
close_with_alt_f4 "$window"
wait_for_exit "$pid" 30
code=$?
[[ $code -eq 0 ]] || fail "the main window's end gave exit code $code"
echo "PASSED"
