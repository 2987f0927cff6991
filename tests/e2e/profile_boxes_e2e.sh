#!/usr/bin/env bash
# End-to-end test of the profile's boxes, answered by keys as a user does:
#   1. a damaged TRELX.INI gives one box at start, then the main window; the file stays as it was;
#   2. a first start on a read-only TRELX.INI: after the wrong-profile box, the write-failure box;
#      Retry (its default button, by Return) while the file is still read-only asks again; once
#      the permission is given, Retry writes the whole profile, and the main window comes.
#
#   profile_boxes_e2e.sh PROGRAM SAMPLES_DIR
source "$(dirname "$0")/e2e_lib.sh" "$@"

golden="$here/../tariff/first_start.ini"

# The id of a visible profile box other than PREVIOUS, within the window limit.
other_box() {
    local id
    for id in $(timeout 10 xdotool search --onlyvisible --name '^TRELX.INI$' 2>/dev/null); do
        if [[ $id != "$1" ]]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}
next_box() {
    local end=$((SECONDS + window_limit))
    until other_box "$1"; do
        ((SECONDS < end)) || return 1
        sleep 0.1
    done
}

answer() {
    activate "$1"
    xdotool key --clearmodifiers "$2"
}

start() {
    "$program" /ENGLISH >>"$work/program.log" 2>&1 &
    pid=$!
    pids+=($pid)
}

end() {
    close_with_alt_f4 "$window"
    wait_for_exit "$pid" "$window_limit"
    local code=$?
    [[ $code -eq 0 ]] || fail "the main window's end gave exit code $code"
}

# 1. Damaged: one box, then the main window, which would wait behind any further box.
step "a start on a damaged profile: its box"
mkdir "$work/damaged" && cd "$work/damaged" || exit 1
printf 'This is no profile.' >TRELX.INI
start
box=$(next_box none) || fail "no box for the damaged profile: $(cat "$work/program.log")"
answer "$box" Return
step "a start on a damaged profile: the main window after one box"
window=$(wait_for_window "^$main_title\$" "$window_limit") ||
    fail "no main window after one box for a damaged profile"
end
[[ $(cat TRELX.INI) == 'This is no profile.' ]] || fail "the damaged profile was written"

# 2. Read-only: Retry asks again while it is, and writes once it is not.
step "a first start on a read-only profile: the wrong-profile box"
mkdir "$work/read-only" && cd "$work/read-only" || exit 1
: >TRELX.INI
chmod 444 TRELX.INI
start
box=$(next_box none) || fail "no wrong-profile box: $(cat "$work/program.log")"
answer "$box" Return
step "the write-failure box: Retry while the profile is read-only"
box=$(next_box "$box") || fail "no write-failure box"
answer "$box" Return # Retry, the default button
box=$(next_box "$box") || fail "Retry on a read-only profile did not ask again"
[[ -s TRELX.INI ]] && fail "a read-only profile was written"
step "Retry once the permission is given"
chmod 644 TRELX.INI
answer "$box" Return
window=$(wait_for_window "^$main_title\$" "$window_limit") || fail "no main window after Retry"
cmp -s TRELX.INI "$golden" || fail "Retry did not write the first start's profile"
end
echo "PASSED"
