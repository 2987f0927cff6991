#!/usr/bin/env bash
# End-to-end: a user who starts TRELVIX without a log opens one through the file dialog by
# typing its name, reads the last day in the list, opens its details with Enter and closes them
# with Alt+F4 in the details window, starts over with "~New..." (which closes the details window
# opened again) and cancels, then ends the program with "~Quit" (exit code 0).
#
#   open_e2e.sh PROGRAM SAMPLES_DIR
source "$(dirname "$0")/e2e_lib.sh" "$@"
source "$here/user_lib.sh"

mkdir -p "$work/run" && cp "$samples/LOG03-96.CIS" "$work/run/" || exit 1
expected=$(expected_lines "$samples/LOG03-96.CIS") || fail "trelvix-eval"
start_trelvix

step "File, Open: the file dialog"
# File, Open...: the dialog lists the logs of the current directory; the name is typed.
xdotool key --clearmodifiers alt+f o
dialog=$(wait_for_window '^Open File Dialog$' "$window_limit") || fail "no file dialog"
focus "$dialog"
xdotool type --delay 30 "LOG03-96.CIS"
xdotool key --clearmodifiers Return

# The read ends with its last day selected; Ctrl+C in the list copies that line.
step "the read of the typed log ends"
last_day=$(sed -n 'x;$p' <<<"$expected")
line=""
selects_last_day() {
    line=$(copied_line "$main")
    [[ $line == "$last_day" ]]
}
wait_until "$window_limit" selects_last_day
[[ $line == "$last_day" ]] || fail "the list's selected line is '$line', not '$last_day'"
echo "read: $line"

# Enter on the selected day opens its details; Alt+F4 there closes the details window alone.
step "Enter: the details window; Alt+F4 closes it alone"
gone() {
    wait_for_gone "$1" "$window_limit"
}
day=${last_day:0:10}
focus "$main"
xdotool key --clearmodifiers Return
details=$(wait_for_window "^Details $day\$" "$window_limit") || fail "no details window after Enter"
echo "Enter opened: $(xdotool getwindowname "$details")"
close_with_alt_f4 "$details"
gone '^Details ' || fail "Alt+F4 did not close the details window"
kill -0 "$pid" 2>/dev/null || fail "Alt+F4 in the details window ended the program"
echo "Alt+F4 closed the details window alone"
step "a second Enter: the details window again"
focus "$main"
xdotool key --clearmodifiers Return
wait_for_window "^Details $day\$" "$window_limit" >/dev/null || fail "no details window after a second Enter"

# Open stays disabled after the first read: File, o opens no dialog.
step "File, Open is disabled after a read"
focus "$main"
xdotool key --clearmodifiers alt+f o
sleep 1
xdotool key --clearmodifiers Escape Escape
if xdotool search --onlyvisible --name '^Open File Dialog$' >/dev/null 2>&1; then
    fail "Open was still enabled after a read"
fi

# File, New...: the lists are emptied first; Cancel leaves them empty.
step "File, New, then Cancel"
focus "$main"
xdotool key --clearmodifiers alt+f n
dialog=$(wait_for_window '^Open File Dialog$' "$window_limit") || fail "no file dialog after New"
focus "$dialog"
xdotool key --clearmodifiers Escape
gone '^Open File Dialog$' || fail "Escape left the file dialog open"
gone '^Details ' || fail "New left the details window open"
line=$(copied_line "$main")
[[ $line == "$nothing_copied" ]] || fail "after New and Cancel the list still holds '$line'"
echo "new and cancel: the details window is closed, the list is empty"

# File, Quit.
step "File, Quit"
focus "$main"
xdotool key --clearmodifiers alt+f q
wait_for_exit "$pid" "$window_limit"
code=$?
[[ $code -eq 0 ]] || fail "Quit gave exit code $code; program said: $(cat "$work/program.log")"
echo "PASSED"
