#!/usr/bin/env bash
# End-to-end: an Apply is stored whole or not at all. strace, attached to TRELVIX /ENGLISH just
# before Apply is clicked, kills it right before the N-th fsync, rename, link or unlink it makes
# from then on: each is the Apply's, whatever the start took (a sanitizer's runtime unlinks a file
# of its own there).
#   1. On a good TRELX.INI: the first unit length of the Local page changed from 90 to 45, or
#      the first data-network charge of the Provider page from 6 to 9, and Apply clicked; killed
#      at each of the save's steps, TRELX.INI is the old file or the new one, byte for byte.
#   2. On a damaged TRELX.INI (cut to half its length): the same Apply on the Local page,
#      answered Yes; killed at each step of the copy and the save, TRELX.INI is the damaged file
#      or the replacement, and after the next start no temporary is left beside it.
# Each kill point and what the file was after it are printed.
#
#   profile_kills_e2e.sh PROGRAM SAMPLES_DIR
source "$(dirname "$0")/e2e_lib.sh" "$@"
source "$here/user_lib.sh"
require_tools strace:strace
if ! strace -o /dev/null true 2>/dev/null; then
    echo "SKIPPED: this machine does not let strace trace a program"
    exit 77
fi

golden="$here/../tariff/first_start.ini"
read_settings_layout

# TRELVIX /ENGLISH in the current directory, to be killed by trace_apply at the N-th call of
# SYSCALL (none: not killed); sets $pid, and $main once the main window shows, unless told "box
# first". LeakSanitizer cannot run under ptrace; without a session bus, the desktop's libraries
# would start one that outlives the program, and strace would wait for it.
start_killed_at() {
    kill_point=("$1" "$2")
    DBUS_SESSION_BUS_ADDRESS=disabled: \
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        "$program" /ENGLISH >>"$work/program.log" 2>&1 &
    pid=$!
    pids+=($pid)
    [[ ${3:-} == "box first" ]] || main_window
}

# strace attached to the program, every thread of it, with the kill point of start_killed_at;
# its trace goes to $PWD.trace.
trace_apply() {
    local inject=()
    [[ ${kill_point[0]} != none ]] && inject=(-e "inject=${kill_point[0]}:signal=KILL:when=${kill_point[1]}")
    strace -f -y -p "$pid" -o "$PWD.trace" \
        -e trace=fsync,rename,renameat,renameat2,link,linkat,unlink,unlinkat "${inject[@]}" \
        2>"$PWD.attach" &
    pids+=($!)
    wait_until 15 grep -q attached "$PWD.attach" ||
        fail "strace did not attach to the program: $(cat "$PWD.attach")"
}

main_window() {
    main=$(wait_for_window "^$main_title\$" "$window_limit") ||
        fail "no main window: $(cat "$work/program.log")"
}

# The profile box now up, answered by KEY.
answer_box() {
    local box
    box=$(wait_for_window '^TRELX.INI$' "$window_limit") ||
        fail "no TRELX.INI box: $(cat "$work/program.log")"
    timeout 15 xdotool windowmove --sync "$box" 100 100 >/dev/null 2>&1
    activate "$box"
    xdotool key --clearmodifiers "$1"
    wait_for_gone '^TRELX.INI$' "$window_limit" || fail "the TRELX.INI box stayed after $1"
}

# Apply on PAGE after FIELD got TEXT, as a user types it.
apply_changed() {
    open_settings
    click "$settings" tab "$1"
    sleep 1
    click "$settings" control "$1" "$2"
    xdotool key --clearmodifiers ctrl+a
    xdotool type --delay 50 "$3"
    trace_apply
    click "$settings" button idApplyButton
}

# The end of the program after the Apply: killed there, or, where the Apply did not take the
# step, closed by Alt+F4 once the Apply is through. Says which.
finish() {
    wait_for_gone "$settings_title" "$window_limit" || fail "the settings window stayed"
    sleep 1
    if process_gone "$pid"; then
        echo killed
        return
    fi
    close_with_alt_f4 "$main" >&2
    wait_for_exit "$pid" "$window_limit" || true
    echo "not killed"
}

# What TRELX.INI is now: "old" or "new" (equal to the files given), or "torn".
file_state() {
    if cmp -s TRELX.INI "$1"; then
        echo old
    elif cmp -s TRELX.INI "$2"; then
        echo new
    else
        echo torn
    fi
}

# The steps in the trace, with the files' names only.
steps_taken() {
    grep -E '^[0-9]+ +(fsync|rename|link|unlink)' "$PWD.trace" |
        sed -E 's/^[0-9]+ +//; s/<[^>]*\/([^/>]*)>/<\1>/g; s/"[^"]*\/([^/"]*)"/"\1"/g' | tr '\n' ';'
}

# Fails when the Apply, whose steps unkilled were TAKEN, reached the N-th call of SYSCALL and
# yet ended otherwise than killed: a kill point that strace never struck would prove nothing.
check_struck() {
    local taken=$1 syscall=$2 n=$3 end=$4 calls
    calls=$(grep -oE "(^|;)$syscall\(" <<<"$taken" | wc -l)
    ((calls < n)) || [[ $end == killed ]] || fail "strace did not kill the Apply at $syscall #$n"
}

# After the LABEL Apply meant to be killed at the N-th call of SYSCALL, which ended as END: it was
# struck where the Apply not killed ($taken) reached that call, and TRELX.INI is the OLD file or
# the NEW one, which goes into $state.
judge_kill() {
    local label=$1 old=$2 new=$3 syscall=$4 n=$5 end=$6
    check_struck "$taken" "$syscall" "$n" "$end"
    state=$(file_state "$old" "$new")
    echo "kill point: $label Apply, $syscall #$n: $end -> TRELX.INI $state; entries: $(ls -A | tr '\n' ' ')"
    [[ $state != torn ]] || fail "the $label Apply killed at $syscall $n left a torn TRELX.INI"
}

# Apply on a good profile, killed at each step; the first run, not killed, gives the new file.
kills_on_good_profile() {
    local page=$1 field=$2 text=$3 point state end taken
    for point in "none 0" "fsync 1" "rename 1" "fsync 2" "unlink 1" "fsync 3" "rename 2"; do
        set -- $point
        step "$page: Apply killed at $1 $2"
        mkdir -p "$work/$page-$1-$2" && cd "$work/$page-$1-$2" || exit 1
        cp "$golden" TRELX.INI
        start_killed_at "$1" "$2"
        apply_changed "$page" "$field" "$text"
        end=$(finish)
        if [[ $1 == none ]]; then
            cmp -s TRELX.INI "$golden" && fail "the Apply on $page stored nothing"
            cp TRELX.INI "$work/$page.new"
            taken=$(steps_taken)
            echo "the Apply on $page, not killed, takes: $taken"
            continue
        fi
        judge_kill "$page" "$golden" "$work/$page.new" "$1" "$2" "$end"
    done
}

kills_on_good_profile ctLocal idDurFP1 45
kills_on_good_profile ctProvider idDGebP 9

# Apply on a damaged profile answered Yes, killed at each step of its copy and its save.
damaged="$work/damaged.ini"
head -c 3217 "$golden" >"$damaged"
for point in "none 0" "fsync 1" "link 1" "unlink 1" "fsync 2" "fsync 3" "rename 1" "fsync 4" \
    "unlink 2"; do
    set -- $point
    step "damaged profile: Apply, Yes, killed at $1 $2"
    mkdir -p "$work/damaged-$1-$2" && cd "$work/damaged-$1-$2" || exit 1
    cp "$damaged" TRELX.INI
    start_killed_at "$1" "$2" "box first"
    answer_box Return # the damage, told at the start
    main_window
    apply_changed ctLocal idDurFP1 45
    answer_box alt+y # replace it
    end=$(finish)
    if [[ $1 == none ]]; then
        cp TRELX.INI "$work/damaged.new"
        taken=$(steps_taken)
        echo "the Apply on the damaged profile, not killed, takes: $taken"
        continue
    fi
    judge_kill damaged "$damaged" "$work/damaged.new" "$1" "$2" "$end"
    step "damaged profile: the start after the kill at $1 $2"
    "$program" /ENGLISH >>"$work/program.log" 2>&1 &
    pid=$!
    pids+=($pid)
    [[ $state == old ]] && answer_box Return
    main_window
    close_with_alt_f4 "$main"
    wait_for_exit "$pid" "$window_limit" || true
    echo "  after the next start: $(ls -A | tr '\n' ' ')"
    ls -A | grep -q '^\.TRELX\.INI\.' && fail "a temporary of the program outlived the next start"
done
echo "PASSED"
