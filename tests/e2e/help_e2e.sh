#!/usr/bin/env bash
# End-to-end: the online help as a user meets it. "Help Contents" and "Help on Topics" from the
# Help menu, F1 on a highlighted item of the File menu; each shows its panel in the window
# "TRELX 2.0b Help", whose text is read back through the clipboard (Ctrl+A, Ctrl+C); F1 in the
# settings window gives that window's panel.
#
#   help_e2e.sh PROGRAM SAMPLES_DIR
source "$(dirname "$0")/e2e_lib.sh" "$@"
source "$here/user_lib.sh"

# The first line of the panel the help window shows.
shown_panel() {
    local help
    help=$(wait_for_window '^TRELX 2.0b Help$' "$window_limit") || fail "no help window"
    printf '%s' "$nothing_copied" | xclip -selection clipboard >/dev/null 2>&1
    focus "$help"
    xdotool key --clearmodifiers ctrl+a ctrl+c
    sleep 0.3
    timeout 5 xclip -o -selection clipboard 2>/dev/null | head -n1
}

expect_panel() {
    local what=$1 title=$2 shown
    step "$what: the panel \"$title\""
    # The text is read until it is the panel's: a copy may reach the clipboard late.
    shows_panel() {
        shown=$(shown_panel)
        [[ $shown == "$title" ]]
    }
    wait_until "$window_limit" shows_panel || fail "$what showed '$shown', not '$title'"
    echo "$what: $shown"
    close_with_alt_f4 "$(wait_for_window '^TRELX 2.0b Help$' "$window_limit")"
    wait_for_gone '^TRELX 2.0b Help$' "$window_limit" || fail "Alt+F4 left the help window open"
    focus "$main"
}

start_trelvix

xdotool key --clearmodifiers alt+h c
expect_panel "Help Contents" "Trelvix Help Contents"

xdotool key --clearmodifiers alt+h h
expect_panel "Help on Topics" "The main window"

xdotool key --clearmodifiers alt+h p
expect_panel "Program Description" "Program description"

# The File menu opened from the keyboard highlights its first item, "~Open...".
xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key F1
expect_panel "F1 on Open" "Open..."

xdotool key --clearmodifiers alt+o
sleep 0.5
xdotool key F1
expect_panel "F1 on Settings" "Settings..."

# F1 in the list: no subtable entry, so the main window's extended help.
xdotool key F1
expect_panel "F1 in the list" "The main window"

# The settings window answers F1 from its own row of the help table: its notebook has the focus.
open_settings
xdotool key F1
expect_panel "F1 in the settings" "The settings window"
step "Alt+F4 closes the settings window"
close_with_alt_f4 "$settings"
wait_for_gone "$settings_title" "$window_limit" || fail "Alt+F4 left the settings window open"
focus "$main"

step "Alt+F4 ends the program"
close_with_alt_f4 "$main"
wait_for_exit "$pid" "$window_limit"
code=$?
[[ $code -eq 0 ]] || fail "exit code $code; program said: $(cat "$work/program.log")"
echo "PASSED"
