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

# The id of a visible profile box other than the one given, within a time limit.
next_box() {
    local previous=$1 id
    for _ in $(seq 300); do
        for id in $(xdotool search --onlyvisible --name '^TRELX.INI$' 2>/dev/null); do
            if [[ $id != "$previous" ]]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

answer() {
    xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"
    sleep 0.3
    xdotool key --clearmodifiers "$2"
}

start() {
    "$program" /ENGLISH >>"$work/program.log" 2>&1 &
    pid=$!
    pids+=($pid)
}

end() {
    close_with_alt_f4 "$window"
    wait_for_exit "$pid" 30
    local code=$?
    [[ $code -eq 0 ]] || fail "the main window's end gave exit code $code"
}

# 1. Damaged: one box, then the main window, which would wait behind any further box.
mkdir "$work/damaged" && cd "$work/damaged" || exit 1
printf 'This is no profile.' >TRELX.INI
start
box=$(next_box none) || fail "no box for the damaged profile: $(cat "$work/program.log")"
answer "$box" Return
window=$(wait_for_window "^$main_title\$" 30) || fail "more than one box for a damaged profile"
echo "damaged profile: one box, then the main window"
end
[[ $(cat TRELX.INI) == 'This is no profile.' ]] || fail "the damaged profile was written"

# 2. Read-only: Retry asks again while it is, and writes once it is not.
mkdir "$work/read-only" && cd "$work/read-only" || exit 1
: >TRELX.INI
chmod 444 TRELX.INI
start
box=$(next_box none) || fail "no wrong-profile box: $(cat "$work/program.log")"
answer "$box" Return
box=$(next_box "$box") || fail "no write-failure box"
answer "$box" Return # Retry, the default button
box=$(next_box "$box") || fail "Retry on a read-only profile did not ask again"
echo "Retry on a read-only profile asks again"
[[ -s TRELX.INI ]] && fail "a read-only profile was written"
chmod 644 TRELX.INI
answer "$box" Return # Retry, the default button
window=$(wait_for_window "^$main_title\$" 30) || fail "no main window after Retry"
cmp -s TRELX.INI "$golden" || fail "Retry did not write the first start's profile"
echo "Retry once the permission is given writes the profile"
end
echo "PASSED"
