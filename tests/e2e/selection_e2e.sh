#!/usr/bin/env bash
# End-to-end: the main list always keeps a day selected once a log is evaluated. A user starts
# TRELVIX on the sample month, makes the window taller, clicks the empty part of the list below
# the last day line and presses Enter: the details window of the day the read selected, the
# last, comes up. Alt+F4 there closes it, Alt+F4 in the main window ends the program with 0.
#
#   selection_e2e.sh PROGRAM SAMPLES_DIR
source "$(dirname "$0")/e2e_lib.sh" "$@"
source "$here/user_lib.sh"
source "$here/a11y_lib.sh"

expected=$(expected_lines "$samples/LOG03-96.CIS") || fail "trelvix-eval"
last_day=$(sed -n 'x;$p' <<<"$expected")
day=${last_day:0:10}
start_accessibility_bus
start_trelvix "$samples/LOG03-96.CIS"

# The read ends with its last day current and selected; Ctrl+C in the list copies that line.
step "the read ends with the last day selected"
line=""
selects_last_day() {
    line=$(copied_line "$main")
    [[ $line == "$last_day" ]]
}
wait_until "$window_limit" selects_last_day || fail "the list's current line is '$line', not '$last_day'"
echo "read: $line"

# Taller, as a user drags the border: the list then has room below its eight days.
step "a taller window, a click below the days, Enter"
timeout 15 xdotool windowsize --sync "$main" 536 600 || fail "the window was not made taller"
focus "$main"
below=$(below_lines "^$main_title\$") || fail "the list has no room below its days"
# shellcheck disable=SC2086
xdotool mousemove $below click 1
sleep 0.3
xdotool key --clearmodifiers Return
details=$(wait_for_window "^Details $day\$" "$window_limit") ||
    fail "Enter after a click below the last day opened no details of $day"
echo "a click below the days, then Enter: $(xdotool getwindowname "$details")"

step "Alt+F4 closes the details window"
close_with_alt_f4 "$details"
wait_for_gone '^Details ' "$window_limit" || fail "Alt+F4 did not close the details window"

step "Alt+F4 ends the program"
close_with_alt_f4 "$main"
wait_for_exit "$pid" "$window_limit"
code=$?
[[ $code -eq 0 ]] || fail "the main window's end gave exit code $code; program said: $(cat "$work/program.log")"
echo "PASSED"
