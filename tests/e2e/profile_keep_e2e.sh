#!/usr/bin/env bash
# End-to-end: nothing a user kept is lost, and no refusal goes unseen.
#   1. A start on a wrong TRELX.INI (a sound file whose call type is 7): after its box,
#      TRELX.BAK holds the old file byte for byte, TRELX.INI the built-in tariff; a second wrong
#      start (call type 9) keeps its file as TRELX.BAK.1 and leaves TRELX.BAK as it was.
#   2. A start on a damaged TRELX.INI, then the charge per unit typed and applied: a box asks
#      whether to replace the file; No leaves it as it was, with no copy. The next Apply,
#      answered Yes, keeps the damaged file as TRELX.BAK and stores the change.
#   3. 30 typed in an hour field and Apply clicked: the page's status line says what the field
#      takes; once 12 is typed over it, it no longer does.
#
#   profile_keep_e2e.sh PROGRAM SAMPLES_DIR
source "$(dirname "$0")/e2e_lib.sh" "$@"
source "$here/user_lib.sh"
require_tools awk:mawk perl:perl-base

golden="$here/../tariff/first_start.ini"

read_settings_layout

start() {
    "$program" /ENGLISH >>"$work/program.log" 2>&1 &
    pid=$!
    pids+=($pid)
}

end() {
    close_with_alt_f4 "$main"
    wait_for_exit "$pid" "$window_limit"
    local code=$?
    [[ $code -eq 0 ]] || fail "the main window's end gave exit code $code"
}

# The profile box now up, answered by KEY; a screenshot of it goes to the scenario's output as
# NAME.xwd (its texts are checked by the unit tests of the boxes).
answer_box() {
    local box
    box=$(wait_for_window '^TRELX.INI$' "$window_limit") ||
        fail "no TRELX.INI box: $(cat "$work/program.log")"
    # A box raised after the start stays black on this desktop until it is moved.
    timeout 15 xdotool windowmove --sync "$box" 100 100 >/dev/null 2>&1
    mkdir -p "$output" && xwd -silent -id "$box" >"$output/$2.xwd" 2>/dev/null
    activate "$box"
    xdotool key --clearmodifiers "$1"
    wait_for_gone '^TRELX.INI$' "$window_limit" || fail "the TRELX.INI box stayed after $1"
}

main_window() {
    main=$(wait_for_window "^$main_title\$" "$window_limit") ||
        fail "no main window: $(cat "$work/program.log")"
}


# The first start's profile with the call type CALL: a sound layout, a wrong value.
wrong_profile() {
    CALL=$1 perl -0777 -pe 's/Call\x00\x00\x00\x00\x00/"Call\x00" . chr($ENV{CALL}) . "\x00\x00\x00"/e' \
        "$golden" >TRELX.INI
    cmp -s TRELX.INI "$golden" && fail "could not make the wrong profile"
    cp TRELX.INI "$2"
}

step "a start on a wrong profile: its box names the copy"
mkdir "$work/wrong" && cd "$work/wrong" || exit 1
wrong_profile 7 "$work/wrong-1.ini"
start
answer_box Return wrong-start-box
main_window
end
cmp -s TRELX.BAK "$work/wrong-1.ini" || fail "TRELX.BAK is not the wrong profile byte for byte"
cmp -s TRELX.INI "$golden" || fail "TRELX.INI is not the built-in tariff"

step "a second wrong start keeps its own copy"
wrong_profile 9 "$work/wrong-2.ini"
start
answer_box Return second-wrong-start-box
main_window
end
cmp -s TRELX.BAK "$work/wrong-1.ini" || fail "the second wrong start changed TRELX.BAK"
cmp -s TRELX.BAK.1 "$work/wrong-2.ini" || fail "TRELX.BAK.1 is not the second wrong profile"
echo "kept: TRELX.BAK and TRELX.BAK.1"

step "a start on a damaged profile"
mkdir "$work/damaged" && cd "$work/damaged" || exit 1
printf 'This is no profile.' >TRELX.INI
start
answer_box Return damaged-start-box
main_window

step "Apply on the damaged profile, answered No"
open_settings
click "$settings" control ctCallSettings idRate
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 23
click "$settings" button idApplyButton
answer_box Escape not-stored-box # No
wait_for_gone "$settings_title" "$window_limit" || fail "the settings window stayed after Apply"
[[ $(cat TRELX.INI) == 'This is no profile.' ]] || fail "No let the damaged profile be written"
[[ -e TRELX.BAK ]] && fail "No made a copy"

step "Apply on the damaged profile, answered Yes"
open_settings
click "$settings" control ctCallSettings idRate
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 24
click "$settings" button idApplyButton
answer_box alt+y replace-box # Yes
wait_for_gone "$settings_title" "$window_limit" || fail "the settings window stayed after Apply"
[[ $(cat TRELX.BAK) == 'This is no profile.' ]] || fail "TRELX.BAK is not the damaged file"
LC_ALL=C grep -qaP 'Rate\x00\x18\x00\x00\x00' TRELX.INI || fail "TRELX.INI does not hold Rate 24"
end
echo "the damaged profile: not stored after No, kept and replaced after Yes"

step "a refused Apply says what the field takes"
mkdir -p "$work/run" && cd "$work/run" || exit 1
first_start
main=$window
open_settings
click "$settings" tab ctLocal
sleep 1
click "$settings" control ctLocal idStartP1
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 30
click "$settings" button idApplyButton
sleep 1
window_shown "$settings_title" || fail "Apply with 30 in an hour field closed the window"
xwd -silent -id "$settings" >"$work/refused.xwd" || fail "xwd of the settings window"
"$layout_tool" --status-text ctLocal "Digits only, 0 to 24" "$work/refused.xwd" \
    >/dev/null 2>>"$work/layout.log" || fail "the status line does not say what the field takes"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 50 12
sleep 0.5
xwd -silent -id "$settings" >"$work/mended.xwd" || fail "xwd of the settings window"
"$layout_tool" --status-text ctLocal "Digits only, 0 to 24" "$work/mended.xwd" \
    >/dev/null 2>>"$work/layout.log" && fail "the statement stayed once the field held 12"
click "$settings" button idApplyButton
wait_for_gone "$settings_title" "$window_limit" || fail "Apply with 12 left the window open"
end
echo "PASSED"
