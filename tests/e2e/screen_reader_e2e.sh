#!/usr/bin/env bash
# End-to-end: what a keyboard user with a screen reader meets past the first reading of each
# window. Over a private accessibility bus (a11y_lib.sh), with a11y_reader.py listening to the
# program's events throughout:
#   1. F1 on a highlighted item of the File menu, and of the Options menu, then Escape in the
#      help window: the main window's focus is the day list, and the very next key (Down) moves
#      its selection by one line.
#   2. Help Contents: the help text is a read-only text object named by the panel's title; Tab
#      brings the first link into focus and is heard as the link's text selected; Enter follows
#      the link, and the text is renamed by the new panel's title.
#   3. The settings window: a click on the tab "Local" makes that tab the one selected, and
#      only it; with the focus in a field the tab is not focused; F1 there, then Escape, gives
#      the field the keyboard again; Alt+PgDn turns to "Provider", heard as "Provider"
#      selected and "Local" no longer.
#   4. The Holidays page with twelve holidays: Add is refused, and "Too many Holidays" is heard
#      as the name of the page's status bar; Delete clears it.
#   5. Cancel and the File menu's Quit, by the mouse, end the program with exit code 0.
# Each reading is kept in $E2E_OUTPUT as NAME.reading, the events heard as events.log.
#
#   screen_reader_e2e.sh PROGRAM SAMPLES_DIR
source "$(dirname "$0")/e2e_lib.sh" "$@"
source "$here/user_lib.sh"
source "$here/a11y_lib.sh"

help_title='^TRELX 2.0b Help$'
mkdir -p "$output"

start_accessibility_bus
read_settings_layout
# While a reader listens, Qt's accessibility bridge keeps a copy of each key the program gets
# until the bus has told the listeners of it; one still on its way when the program ends is
# reported by LeakSanitizer as a leak of Qt's (a QKeyEvent of 88 bytes), now and then. Leaks are
# not looked for here: accessibility_e2e, with no listener, and the offscreen tests look for the
# program's own on the same windows.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# read_window NAME TITLE: the walk of the window TITLE, into NAME.reading.
read_window() {
    timeout 180 "$python" "$here/a11y_reader.py" walk "$2" >"$output/$1.reading" \
        2>"$work/reader.log" || fail "$1: $(cat "$work/reader.log")"
}

# The object of window TITLE that has the focus, as the reader prints it.
focused_in() {
    timeout 60 "$python" "$here/a11y_reader.py" focused "$1"
}

step "a screen reader listening to the program's events"
# The reader ends itself within its time; its own pid is kept, for the end of a failed run.
"$python" "$here/a11y_reader.py" listen 850 >"$work/events.log" 2>&1 &
listener=$!
pids+=($listener)
listening() { grep -q '^listening$' "$work/events.log"; }
wait_until "$window_limit" listening || fail "the reader does not listen: $(cat "$work/events.log")"

# Events are looked for among those heard since the last mark.
mark=0
mark_events() {
    mark=$(wc -l <"$work/events.log")
}
heard_line() {
    tail -n +"$((mark + 1))" "$work/events.log" | grep -q -- "$1"
}
# heard PATTERN WHAT: waits until an event line matching PATTERN was heard since the mark.
heard() {
    wait_until 20 heard_line "$1" ||
        fail "$2 was not heard; heard: $(tail -n +"$((mark + 1))" "$work/events.log")"
}

start_trelvix "$samples/LOG03-96.CIS"
wait_for_read

# KEY in the main window, then the wait until its menu shows the item ITEM: no key reaches a menu
# before it is open. On a loaded machine the window manager's late activation of the main
# window, after a window over it closed, now and then closes the menu just opened: Escape, and
# KEY again.
open_menu() {
    local key=$1 item=$2 try
    item_shown() {
        timeout 60 "$python" "$here/a11y_reader.py" where "^$main_title\$" "menu item" "$item" \
            >/dev/null 2>&1
    }
    for try in 1 2 3; do
        focus "$main"
        xdotool key --clearmodifiers "$key"
        wait_until 20 item_shown && return 0
        echo "$key showed no menu item $item (try $try): again" >&2
        xdotool key --clearmodifiers Escape Escape
        sleep 1
    done
    fail "$key showed no menu item $item"
}

# F1, then Escape in the help window it opens: WINDOW (of title TITLE) is active again, and what
# has its focus is read into NAME.reading.
help_and_back() {
    local window=$1 title=$2 name=$3 help
    xdotool key F1
    help=$(wait_for_window "$help_title" "$window_limit") || fail "F1 showed no help window"
    activate "$help"
    xdotool key --clearmodifiers Escape
    wait_for_gone "$help_title" "$window_limit" || fail "Escape left the help window open"
    wait_until "$xdotool_limit" window_active "$window" || fail "$title is not active again"
    sleep 0.5
    focused_in "$title" >"$output/$name.reading"
    echo "focus after help: $(tr '\n' ';' <"$output/$name.reading")"
}

# F1 on a menu item: KEY opens the menu that shows ITEM, then KEYS... highlight one; then Escape
# in the help window, and Down, the very next key, in the main window: reading NAME.
help_from_menu_and_back() {
    local name=$1 key=$2 item=$3 first next
    shift 3
    step "F1 on a menu item ($key $*), Escape, Down"
    focus "$main"
    xdotool key --clearmodifiers Home
    first=$(copied_line "$main")
    open_menu "$key" "$item"
    [[ $# -gt 0 ]] && { xdotool key --clearmodifiers "$@"; sleep 0.5; }
    help_and_back "$main" "^$main_title\$" "$name"
    grep -q "^menu bar" "$output/$name.reading" &&
        fail "after help the menu bar has the focus: $(cat "$output/$name.reading")"
    xdotool key --clearmodifiers Down
    sleep 0.3
    next=$(copied_line "$main")
    [[ $next != "$nothing_copied" && $next != "$first" ]] ||
        fail "Down after help did not move the day list: '$first', then '$next'"
    echo "Down after help: '$first', then '$next'"
}
help_from_menu_and_back main-focus-file alt+f Open... Down
help_from_menu_and_back main-focus-options alt+o Settings...

step "Help Contents, read"
focus "$main"
open_menu alt+h "Help Contents"
xdotool key --clearmodifiers c
help=$(wait_for_window "$help_title" "$window_limit") || fail "no help window"
activate "$help"
sleep 0.5
read_window help-contents "$help_title"
help_text="^ *(text|document frame) 'Trelvix Help Contents'"
grep -Eq "$help_text" "$output/help-contents.reading" ||
    fail "the help text is not named by its panel: $(grep -E "^ *(label|text|document)" "$output/help-contents.reading")"
grep -Eq "^ *(text|document frame) 'Trelvix Help Contents'.*\[.*editable" "$output/help-contents.reading" &&
    fail "the help text reads as editable"

step "Tab to the first link, Enter"
mark_events
xdotool key --clearmodifiers Tab
heard "selection 'Program description'\|link 'Program description'" "the link in focus"
mark_events
xdotool key --clearmodifiers Return
heard "accessible-name .* 'Program description'" "the help text's new name"
read_window help-link "$help_title"
grep -Eq "^ *(text|document frame) 'Program description'" "$output/help-link.reading" ||
    fail "after the link the help text is not named by its panel: $(grep -E "^ *(label|text|document)" "$output/help-link.reading")"
close_with_alt_f4 "$help" || fail "Alt+F4 left the help window open"

# The page tabs of the settings window as the reader prints them, into NAME.reading.
read_tabs() {
    read_window "$1" "$settings_title"
    grep "page tab " "$output/$1.reading" >"$output/$1-tabs.reading"
    echo "$1: $(tr -s ' \n' ' ' <"$output/$1-tabs.reading")"
}
# The only selected tab of reading NAME is TEXT.
only_selected() {
    local selected
    selected=$(grep '\[.*selected' "$output/$1-tabs.reading")
    [[ $(wc -l <<<"$selected") -eq 1 && $selected == *"page tab '$2'"* ]] ||
        fail "$1: the tab selected is not '$2' alone: $(cat "$output/$1-tabs.reading")"
}

step "a click on the tab Local"
focus "$main"
open_menu alt+o "Settings..."
xdotool key --clearmodifiers s
settings=$(wait_for_window "$settings_title" "$window_limit") || fail "no settings window"
focus "$settings"
sleep 1 # the first page turn reads the profile
click "$settings" tab ctLocal
read_tabs tabs-local
only_selected tabs-local Local

step "a click into a field of Local: the tab is not focused"
click "$settings" control ctLocal idStartP1
read_tabs tabs-field
only_selected tabs-field Local
grep -q "focused" "$output/tabs-field-tabs.reading" &&
    fail "a tab stays focused while a field has the focus: $(cat "$output/tabs-field-tabs.reading")"

step "F1 in that field, Escape: the field has the keyboard again"
help_and_back "$settings" "$settings_title" field-focus
grep -q "^spin button 'Primary, a.m., Start'" "$output/field-focus.reading" ||
    fail "after help the field has not the focus: $(cat "$output/field-focus.reading")"

step "Alt+PgDn turns to Provider"
mark_events
xdotool key --clearmodifiers alt+Next
heard "state-changed:selected 1 page tab 'Provider'" "Provider selected"
heard "state-changed:selected 0 page tab 'Local'" "Local no longer selected"
read_tabs tabs-provider
only_selected tabs-provider Provider

step "a twelfth holiday added, a thirteenth refused"
xdotool key --clearmodifiers alt+Next
sleep 1
click "$settings" control ctHolidays idHoliCBx
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 '03/29/ Own'
click "$settings" control ctHolidays idAddButton
mark_events
click "$settings" control ctHolidays idAddButton
heard "accessible-name status bar 'Too many Holidays'" "the refused thirteenth holiday"
read_window holidays-refused "$settings_title"
grep -q "^ *status bar 'Too many Holidays'" "$output/holidays-refused.reading" ||
    fail "the Holidays page does not read its refusal: $(cat "$output/holidays-refused.reading")"
echo "refused: $(grep "status bar" "$output/holidays-refused.reading")"

step "Delete clears the refusal"
mark_events
click "$settings" control ctHolidays idDeleteButton
heard "accessible-name status bar '[ ]*'" "the status cleared"

# With a listener on the bus, Qt's bridge holds each key until the bus has passed it on; a key
# still held as the program ends is kept to its end, a leak to LeakSanitizer. The reader leaves
# the bus' listeners as it stops, and the program is ended by the mouse: Cancel, then the File
# menu's Quit.
step "the reader stops listening"
kill "$listener"
wait_until "$window_limit" process_gone "$listener" || fail "the reader does not stop"
sleep 2

step "Cancel and Quit by the mouse end the program"
click "$settings" button idCancelButton
wait_for_gone "$settings_title" "$window_limit" || fail "Cancel left the settings window open"
# click_item ITEM: a click on the main window's menu item ITEM, once it shows.
click_item() {
    local xy
    item_at() { xy=$(timeout 60 "$python" "$here/a11y_reader.py" where "^$main_title\$" "menu item" "$1"); }
    wait_until "$window_limit" item_at "$1" || fail "no menu item $1 shown"
    # shellcheck disable=SC2086
    xdotool mousemove $xy click 1
}
click_item File
sleep 1
click_item Quit
wait_for_exit "$pid" "$window_limit"
code=$?
[[ $code -eq 0 ]] || fail "exit code $code; program said: $(cat "$work/program.log")"
cp "$work/events.log" "$output/events.log"
echo "PASSED"
