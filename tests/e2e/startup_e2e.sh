#!/usr/bin/env bash
# End-to-end test of TRELVIX's start-up on a virtual X display:
#   1. without "/ENGLISH" it shows the window "Can not load Resource DLL - TRELX2G" and, once
#      that window is closed with Alt+F4, exits with 3;
#   2. with "/ENGLISH" and a sample log, in a directory without TRELX.INI, it asks about the
#      missing profile, then shows the main window; Alt+F4 ends it with 0 and TRELX.INI exists.
# Every wait is bounded; every process started here is stopped on the way out.
#
#   startup_e2e.sh PROGRAM SAMPLES_DIR
source "$(dirname "$0")/e2e_lib.sh" "$@"

step "without /ENGLISH: the error window"
mkdir "$work/german" && cd "$work/german" || exit 1
"$program" >"$work/german.log" 2>&1 &
pid=$!
pids+=($pid)
window=$(wait_for_window '^TRELVIX$' "$window_limit") || fail "no error window; program said: $(cat "$work/german.log")"
echo "error window $window: $(xdotool getwindowname "$window")"
step "without /ENGLISH: Alt+F4 ends it"
close_with_alt_f4 "$window"
wait_for_exit "$pid" "$window_limit"
code=$?
[[ $code -eq 3 ]] || fail "the error window's end gave exit code $code, not 3; program said: $(cat "$work/german.log")"
echo "exit code 3 after the error window"

step "with /ENGLISH: the wrong-profile box"
mkdir "$work/english" && cd "$work/english" || exit 1
"$program" /ENGLISH "$samples/LOG03-96.CIS" >"$work/english.log" 2>&1 &
pid=$!
pids+=($pid)
box=$(wait_for_window '^TRELX.INI$' "$window_limit") || fail "no wrong-profile box; program said: $(cat "$work/english.log")"
activate "$box"
xdotool key --clearmodifiers Return
step "with /ENGLISH: the main window"
title='Trelvix  2.0b - Display your GCP Telephone Charges'
window=$(wait_for_window "^$title\$" "$window_limit") || fail "no main window; program said: $(cat "$work/english.log")"
[[ $(xdotool getwindowname "$window") == "$title" ]] || fail "main window title"
echo "main window $window: $title"
[[ -f TRELX.INI ]] || fail "the first start wrote no TRELX.INI"
step "with /ENGLISH: Alt+F4 ends it"
close_with_alt_f4 "$window"
wait_for_exit "$pid" "$window_limit"
code=$?
[[ $code -eq 0 ]] || fail "the main window's end gave exit code $code"
echo "PASSED"
