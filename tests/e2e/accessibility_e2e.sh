#!/usr/bin/env bash
# End-to-end: what a screen reader learns of each window, over the accessibility bus. A private
# session bus with at-spi2-core's bus and registry; TRELVIX with Qt's accessibility on, started
# on a sample log; a11y_reader.py (pyatspi) reads, as a screen reader walks them, the first
# start's message box, the main window (and again with its File menu open, whose items read
# their keys), the details window, the settings window on each of its pages, the About box and
# the help window. It fails on a window that is no frame or dialog, on a focusable control, list
# or label shown without a name and on a menu item whose name holds a tab. After Apply on the
# Provider page the call-type label reads "Provider". Each reading is kept in $E2E_OUTPUT as
# WINDOW.reading.
#
#   accessibility_e2e.sh PROGRAM SAMPLES_DIR
source "$(dirname "$0")/e2e_lib.sh" "$@"
source "$here/user_lib.sh"
source "$here/a11y_lib.sh"

mkdir -p "$output"

start_accessibility_bus

# read_window NAME TITLE: the reading of the window whose title matches, into NAME.reading.
read_window() {
    local name=$1 title=$2
    step "$name, read by a screen reader"
    timeout 180 "$python" "$here/a11y_reader.py" walk "$title" >"$output/$name.reading" \
        2>"$work/reader.log" || fail "$name: $(cat "$work/reader.log")"
    echo "$name: $(wc -l <"$output/$name.reading") objects read"
}

# X Y on the screen of the object of that role and name in the window TITLE.
position_of() {
    timeout 60 "$python" "$here/a11y_reader.py" where "$@"
}

mkdir -p "$work/run" && cd "$work/run" || exit 1
"$program" /ENGLISH "$samples/LOG03-96.CIS" >"$work/program.log" 2>&1 &
pid=$!
pids+=($pid)
step "first start: the wrong-profile box"
box=$(wait_for_window '^TRELX.INI$' "$window_limit") ||
    fail "no wrong-profile box; program said: $(cat "$work/program.log")"
read_window message-box '^TRELX.INI$'
activate "$box"
xdotool key --clearmodifiers Return
main=$(wait_for_window "^$main_title\$" "$window_limit") ||
    fail "no main window; program said: $(cat "$work/program.log")"
focus "$main"

step "the read of the log ends"
wait_for_read
read_window main "^$main_title\$"
step "the File menu, open: its items' key bindings"
focus "$main"
xdotool key --clearmodifiers alt+f
sleep 1
read_window file-menu "^$main_title\$"
grep -q "menu item 'Close Details' *key F3\$" "$output/file-menu.reading" ||
    fail "Close Details read without its key F3: $(grep Close "$output/file-menu.reading")"
grep -q "menu item 'Quit' *key Alt+F4\$" "$output/file-menu.reading" ||
    fail "Quit read without its key Alt+F4: $(grep Quit "$output/file-menu.reading")"
xdotool key --clearmodifiers Escape Escape

step "the details of the last day"
focus "$main"
xdotool key --clearmodifiers Return
details=$(wait_for_window '^Details ' "$window_limit") || fail "no details window"
read_window details '^Details '
focus "$main"
xdotool key --clearmodifiers F3
wait_for_gone '^Details ' "$window_limit" || fail "F3 left the details window open"

step "the settings window"
open_settings
pages=(calltypes long-dist region-1 region-2 local provider holidays)
for page in "${!pages[@]}"; do
    ((page == 0)) || { xdotool key --clearmodifiers Down; sleep 1; }
    read_window "settings-${pages[page]}" "$settings_title"
done

step "Apply on the Provider page, by a click"
xdotool key --clearmodifiers Up
sleep 1
apply=$(position_of "$settings_title" "push button" Apply) || fail "no Apply button read"
xdotool mousemove $apply click 1
wait_for_gone "$settings_title" "$window_limit" || fail "Apply left the settings window open"
step "the call-type label reads Provider"
call_type_read() {
    timeout 60 "$python" "$here/a11y_reader.py" labels "^$main_title\$" | grep -qx Provider
}
wait_until "$window_limit" call_type_read ||
    fail "the call-type label read: $("$python" "$here/a11y_reader.py" labels "^$main_title\$")"

# A window of the Help menu opened by KEY, read as NAME, then closed: read_help_item KEY NAME TITLE
read_help_item() {
    local key=$1 name=$2 title=$3 opened
    step "the $name window"
    focus "$main"
    xdotool key --clearmodifiers alt+h "$key"
    opened=$(wait_for_window "$title" "$window_limit") || fail "no $name window"
    read_window "$name" "$title"
    close_with_alt_f4 "$opened" || fail "Alt+F4 left the $name window open"
}
read_help_item a about '^About Trelvix$'
read_help_item c help '^TRELX 2.0b Help$'

# With the accessibility bridge's connections open to the end: the program still ends cleanly.
step "Alt+F4 ends the program"
close_with_alt_f4 "$main" || fail "Alt+F4 left the main window open"
wait_for_exit "$pid" "$window_limit"
code=$?
[[ $code -eq 0 ]] || fail "the main window's end gave exit code $code; program said: $(cat "$work/program.log")"
echo "PASSED"
