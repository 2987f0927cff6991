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
    xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id"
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

# Starts the program on the log and waits until the evaluation has settled; the window's id.
start_program() {
    "$program" /ENGLISH "$log" >>"$work/program.log" 2>&1 &
    pid=$!
    pids+=($pid)
    window=$(wait_for_window "^$title\$" 30) || fail "no main window: $(cat "$work/program.log")"
    sleep 2
}

mkdir "$work/run" && cd "$work/run" || exit 1

# 1. The first start: the wrong-profile box, then the log evaluated with the defaults.
first_start "$log"
sleep 2
window_pixels "$window" "$work/before"

# 2. The settings by keys.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+o
sleep 0.5
xdotool key --clearmodifiers s
settings=$(wait_for_window '^Trelvix  2.0b - Settings$' 30) || fail "no settings window"
echo "settings window $settings"
xdotool windowactivate --sync "$settings" 2>/dev/null || xdotool windowfocus --sync "$settings"
sleep 0.5
xdotool key --clearmodifiers Down Down Down Down # Calltypes -> Long Dist., Region I, II, Local
# Each turn shows its page's values once the turn is handled; a loaded machine may take a while.
sleep 2
xdotool key --clearmodifiers Tab Tab Tab # start, end, seconds of Primary a.m.
sleep 0.5
# The whole field, whatever showing the page's values did to the selection.
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 60
# Back past end and start to the tabs, then Help, Cancel, Defaults, Undo: Apply.
for _ in $(seq 8); do
    xdotool key --clearmodifiers shift+Tab
done
xdotool key --clearmodifiers space
for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^Trelvix  2.0b - Settings$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Trelvix  2.0b - Settings$' >/dev/null 2>&1 &&
    fail "Apply did not close the settings window"
sleep 2

# 3. Evaluated again with the new unit; the profile holds it.
[[ $(profile_integer FAR Call) == 3 ]] || fail "TRELX.INI: Call is $(profile_integer FAR Call), not 3"
[[ $(profile_integer LOCAL DurFP1) == 60 ]] ||
    fail "TRELX.INI: LOCAL DurFP1 is $(profile_integer LOCAL DurFP1), not 60"
window_pixels "$window" "$work/applied"
cmp -s "$work/before" "$work/applied" && fail "the main window shows the same evaluation as before"
close_with_alt_f4 "$window"
wait_for_exit "$pid" 30
code=$?
[[ $code -eq 0 ]] || fail "the main window's end gave exit code $code"

# A later start on that profile evaluates the same way and names the same call type.
start_program
window_pixels "$window" "$work/later"
cmp -s "$work/applied" "$work/later" ||
    fail "the evaluation after Apply differs from a later start's on the same TRELX.INI"
close_with_alt_f4 "$window"
wait_for_exit "$pid" 30
echo "PASSED"
