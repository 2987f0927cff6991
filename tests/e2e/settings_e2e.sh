#!/usr/bin/env bash
# End-to-end test of the settings on a virtual X display, by keys only:
#   1. TRELVIX /ENGLISH starts on a sample log with the first start's tariff;
#   2. "~Settings..." opens by Alt+O, S; Down turns the notebook to the Local tab; Tab reaches
#      the first unit length (Primary, a.m., seconds), which takes 60; Shift+Tab reaches Apply,
#      which Space presses;
#   3. the main window evaluates its log again: the list differs from before, TRELX.INI holds
#      Call 3 and the new unit in section LOCAL, and the window looks exactly as a later start
#      on that TRELX.INI does, "Local" on the call-type label included.
# Every wait is bounded; every process started here is stopped on the way out.
#
#   settings_e2e.sh PROGRAM SAMPLES_DIR
source "$(dirname "$0")/e2e_lib.sh" "$@"
source "$here/user_lib.sh"

title='Trelvix  2.0b - Display your GCP Telephone Charges'
log="$samples/LOG03-96.CIS"

# A header word of an xwd file, by its index.
xwd_field() {
    od -An -tu4 --endian=big -j $(($2 * 4)) -N4 "$1" | tr -d ' '
}

# The pixels of the main window that do not depend on how the keyboard last used the menu bar
# (its mnemonics may be underlined): every row below the bar whole, and of the bar's rows only
# the right end, where the call-type label stands.
window_pixels() {
    local id=$1 out=$2 shot="$2.xwd" start bpl row
    activate "$id"
    sleep 0.5
    xwd -silent -id "$id" >"$shot" || fail "xwd of window $id"
    start=$(($(xwd_field "$shot" 0) + $(xwd_field "$shot" 19) * 12))
    bpl=$(xwd_field "$shot" 12)
    : >"$out"
    for row in $(seq 0 17); do
        tail -c +$((start + row * bpl + bpl - 90 * 4 + 1)) "$shot" | head -c $((90 * 4)) >>"$out"
    done
    tail -c +$((start + 18 * bpl + 1)) "$shot" >>"$out"
}

# The integer of a key in the profile: the four bytes after the first "KEY\0" that follows the
# name of SECTION (the profile layer writes each key record with its name and then its data).
profile_integer() {
    local section=$1 key=$2 from at
    from=$(LC_ALL=C grep -obaP "${section}\\x00" TRELX.INI | head -n1 | cut -d: -f1)
    [[ -n $from ]] || return 1
    at=$(tail -c +$((from + 1)) TRELX.INI | LC_ALL=C grep -obaP "${key}\\x00" | head -n1 |
        cut -d: -f1)
    [[ -n $at ]] || return 1
    od -An -tu4 --endian=little -j $((from + at + ${#key} + 1)) -N4 TRELX.INI | tr -d ' '
}

# A read ends with its last day selected, and selects nothing before: the line Ctrl+C copies
# from the list once the read has ended, other than `old` (the last day of an earlier read).
read_ended() {
    local old=${1:-}
    last_line=$(copied_line "$window")
    [[ $last_line != "$nothing_copied" && -n $last_line && $last_line != "$old" ]]
}

# Starts the program on the log and waits until the evaluation has ended; the window's id.
start_program() {
    "$program" /ENGLISH "$log" >>"$work/program.log" 2>&1 &
    pid=$!
    pids+=($pid)
    window=$(wait_for_window "^$title\$" "$window_limit") || fail "no main window: $(cat "$work/program.log")"
    wait_until "$window_limit" read_ended || fail "the read selected no day"
}

# The text of the focused field, by Ctrl+A, Ctrl+C.
field_text() {
    printf '%s' "$nothing_copied" | xclip -selection clipboard >/dev/null 2>&1
    xdotool key --clearmodifiers ctrl+a ctrl+c
    sleep 0.3
    timeout 5 xclip -o -selection clipboard 2>/dev/null
}

mkdir "$work/run" && cd "$work/run" || exit 1

# 1. The first start: the wrong-profile box, then the log evaluated with the defaults.
first_start "$log"
step "the first read ends"
wait_until "$window_limit" read_ended || fail "the first read selected no day"
first_last_line=$last_line
window_pixels "$window" "$work/before"

# 2. The settings by keys.
step "Settings, by Alt+O, S"
main=$window
open_settings
echo "settings window $settings"
step "the Local page: 60 into the first unit length"
activate "$settings"
sleep 0.5
xdotool key --clearmodifiers Down Down Down Down # Calltypes -> Long Dist., Region I, II, Local
# Each turn shows its page's values once the turn is handled, after the keys that came with it:
# the value is typed again until the field holds it after the page has shown its values.
sleep 2
xdotool key --clearmodifiers Tab Tab Tab # start, end, seconds of Primary a.m.
sleep 0.5
holds_60() {
    # The whole field, whatever showing the page's values did to the selection.
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 50 60
    sleep 0.5
    [[ $(field_text) == 60 ]]
}
wait_until "$window_limit" holds_60 || fail "the unit length field does not keep 60"
# Back past end and start to the tabs, then Help, Cancel, Defaults, Undo: Apply.
for _ in $(seq 8); do
    xdotool key --clearmodifiers shift+Tab
done
step "Apply"
xdotool key --clearmodifiers space
wait_for_gone "$settings_title" "$window_limit" ||
    fail "Apply did not close the settings window"
step "the read after Apply ends"
wait_until "$window_limit" read_ended "$first_last_line" ||
    fail "the read after Apply selected no other last day than before ('$last_line')"

# 3. Evaluated again with the new unit; the profile holds it.
[[ $(profile_integer FAR Call) == 3 ]] || fail "TRELX.INI: Call is $(profile_integer FAR Call), not 3"
[[ $(profile_integer LOCAL DurFP1) == 60 ]] ||
    fail "TRELX.INI: LOCAL DurFP1 is $(profile_integer LOCAL DurFP1), not 60"
window_pixels "$window" "$work/applied"
cmp -s "$work/before" "$work/applied" && fail "the main window shows the same evaluation as before"
step "Alt+F4 ends the program"
close_with_alt_f4 "$window"
wait_for_exit "$pid" "$window_limit"
code=$?
[[ $code -eq 0 ]] || fail "the main window's end gave exit code $code"

# A later start on that profile evaluates the same way and names the same call type.
step "a later start on that profile"
start_program
window_pixels "$window" "$work/later"
cmp -s "$work/applied" "$work/later" ||
    fail "the evaluation after Apply differs from a later start's on the same TRELX.INI"
step "Alt+F4 ends the later start"
close_with_alt_f4 "$window"
wait_for_exit "$pid" "$window_limit"
echo "PASSED"
