#!/usr/bin/env bash
# End-to-end: the settings as a user types them, by clicks and keys on the real program.
#   1. A first start on a sample log, then "~Settings...": on the Local tab a click into the
#      start hour of Primary a.m., 30 typed over it, a click on Apply: refused, the window stays
#      with 30 in the field, TRELX.INI is unchanged byte for byte.
#   2. On the Calltypes tab the charge per unit typed as 23, Apply by a click: stored.
#   3. "~Settings..." again, the Holidays tab: a click into the entry field, "03/29/ Own" typed,
#      a click on Add: taken, the twelfth; Add once more: "Too many Holidays" in the status line;
#      Apply stores the twelve.
#   4. "~Settings..." again: Defaults on the Calltypes, Provider and Holidays tabs, then Cancel;
#      "~New..." on the log: the lines are those the log gave before, and those of a later start
#      on that TRELX.INI, not those of the defaults.
# The settings window's parts are clicked where trelvix-settings-layout, run on the same display
# with the same module and font, finds them. Every wait is bounded.
#
#   settings_input_e2e.sh PROGRAM SAMPLES_DIR
source "$(dirname "$0")/e2e_lib.sh" "$@"
source "$here/user_lib.sh"
require_tools awk:mawk

log_name=LOG03-96.CIS

read_settings_layout

turn_to() {
    click "$settings" tab "$1"
    sleep 1
}

settings_gone() {
    wait_for_gone "$settings_title" "$window_limit"
}

# Whether the Holidays page's status line shows the text of that string id.
status_shows() {
    xwd -silent -id "$settings" >"$work/settings.xwd" || fail "xwd of the settings window"
    "$layout_tool" --status "$1" "$work/settings.xwd" >/dev/null 2>>"$work/layout.log"
}

# Whether TRELX.INI holds KEY with the four bytes of a small integer VALUE after its name.
profile_holds() {
    local octal
    octal=$(printf '\\x%02x' "$2")
    LC_ALL=C grep -qaP "$1\\x00${octal}\\x00\\x00\\x00" TRELX.INI
}

# The day lines of the main list, top to bottom, by Ctrl+C on each.
list_lines() {
    local line previous=""
    focus "$main"
    xdotool key --clearmodifiers Home
    for _ in $(seq 40); do
        line=$(copied_line "$main")
        [[ $line == "$previous" || $line == "$nothing_copied" ]] && break
        echo "$line"
        previous=$line
        xdotool key --clearmodifiers Down
    done
}

# The lines once a read has ended: the list no longer changes.
settled_lines() {
    local lines previous=""
    for _ in $(seq 10); do
        sleep 1
        lines=$(list_lines)
        [[ -n $lines && $lines == "$previous" ]] && break
        previous=$lines
    done
    echo "$lines"
}

mkdir -p "$work/run" && cp "$samples/$log_name" "$work/run/" || exit 1
defaults=$(expected_lines "$samples/$log_name" | head -n -1) || fail "trelvix-eval"
start_trelvix "$work/run/$log_name"
sleep 2
cp TRELX.INI "$work/first.ini"

step "30 in an hour field, Apply by the mouse"
open_settings
turn_to ctLocal
click "$settings" control ctLocal idStartP1
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 30
click "$settings" button idApplyButton
sleep 1
window_shown "$settings_title" ||
    fail "Apply with 30 in an hour field closed the settings window"
cmp -s TRELX.INI "$work/first.ini" || fail "Apply with 30 in an hour field changed TRELX.INI"
typed=$(copied_line "$settings")
[[ $typed == 30 ]] || fail "after the refusal the hour field holds '$typed' selected, not 30"
echo "refused: 30 in the hour field, TRELX.INI unchanged"

step "the charge per unit typed and applied"
turn_to ctCallSettings
click "$settings" control ctCallSettings idRate
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 23
click "$settings" button idApplyButton
settings_gone || fail "Apply of the charge per unit left the settings window open"
profile_holds Rate 23 || fail "TRELX.INI does not hold Rate 23"
echo "applied: charge per unit 23"

step "a holiday typed after a click into the field, and a thirteenth"
open_settings
turn_to ctHolidays
click "$settings" control ctHolidays idHoliCBx
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 '03/29/ Own'
click "$settings" control ctHolidays idAddButton
status_shows idsBlank || fail "Add of a typed holiday was not taken"
click "$settings" control ctHolidays idAddButton
status_shows idsTooManyHolidays || fail "a thirteenth holiday did not say \"Too many Holidays\""
click "$settings" button idApplyButton
settings_gone || fail "Apply on the Holidays page left the settings window open"
LC_ALL=C grep -qa '03/29/ Own' TRELX.INI || fail "TRELX.INI does not hold the typed holiday"
profile_holds HoliCnt 11 || fail "TRELX.INI does not hold twelve holidays"
echo "applied: the typed holiday, the thirteenth refused"
applied=$(settled_lines)
[[ $applied != "$defaults" ]] || fail "the lines after Apply are those of the defaults"

step "Defaults on three pages, Cancel, New"
open_settings
click "$settings" button idDefaultsButton
for page in ctProvider ctHolidays; do
    turn_to $page
    click "$settings" button idDefaultsButton
done
click "$settings" button idCancelButton
settings_gone || fail "Cancel left the settings window open"
focus "$main"
xdotool key --clearmodifiers alt+f n
dialog=$(wait_for_window '^Open File Dialog$' "$window_limit") || fail "no file dialog after New"
focus "$dialog"
xdotool type --delay 30 "$log_name"
xdotool key --clearmodifiers Return
renewed=$(settled_lines)
[[ $renewed == "$applied" ]] ||
    fail "after Defaults and Cancel, New gave:"$'\n'"$renewed"$'\n'"not:"$'\n'"$applied"
cmp -s TRELX.INI "$work/first.ini" && fail "TRELX.INI went back to the first start's"

focus "$main"
xdotool key --clearmodifiers alt+f q
wait_for_exit "$pid" "$window_limit"
code=$?
[[ $code -eq 0 ]] || fail "Quit gave exit code $code"

step "a later start on that TRELX.INI"
"$program" /ENGLISH "$log_name" >>"$work/program.log" 2>&1 &
pid=$!
pids+=($pid)
main=$(wait_for_window "^$main_title\$" "$window_limit") || fail "no main window at the later start"
later=$(settled_lines)
[[ $later == "$applied" ]] ||
    fail "a later start gave:"$'\n'"$later"$'\n'"not:"$'\n'"$applied"
close_with_alt_f4 "$main"
wait_for_exit "$pid" "$window_limit"
echo "PASSED"
