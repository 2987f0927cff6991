#!/usr/bin/env bash
# End-to-end test of how often a start reads TRELX.INI: TRELVIX /ENGLISH started under strace in
# a directory whose TRELX.INI a first start wrote an hour ago opens it once, shows the main
# window without a box, and ends by Alt+F4 with 0, the profile unchanged.
#
#   profile_reads_e2e.sh PROGRAM SAMPLES_DIR
source "$(dirname "$0")/e2e_lib.sh" "$@"
require_tools strace:strace
if ! strace -o /dev/null true 2>/dev/null; then
    echo "SKIPPED: this machine does not let strace trace a program"
    exit 77
fi

golden="$here/../tariff/first_start.ini"
mkdir "$work/run" && cd "$work/run" || exit 1
cp "$golden" TRELX.INI
touch -d '1 hour ago' TRELX.INI
# The change time, which no program sets back, is now: a file is taken as unchanged once the
# tick of its last change lies behind, as it does for a profile written at an earlier start.
sleep 3

step "a start under strace"
# LeakSanitizer cannot run under ptrace: in an AddressSanitizer build the leak check is left to
# the other scenarios. Without a session bus, the desktop's libraries would start one that
# outlives the program, and strace would wait for it.
DBUS_SESSION_BUS_ADDRESS=disabled: \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" strace -f -e trace=openat -o "$work/trace" "$program" /ENGLISH "$samples/LOG03-96.CIS" \
    >"$work/program.log" 2>&1 &
pid=$!
pids+=($pid)
window=$(wait_for_window "^$main_title\$" "$window_limit") ||
    fail "no main window; program said: $(cat "$work/program.log")"
window_shown '^TRELX.INI$' && fail "a profile box at a start on a good profile"

step "the end by Alt+F4"
close_with_alt_f4 "$window"
wait_for_exit "$pid" "$window_limit"
code=$?
[[ $code -eq 0 ]] || fail "the main window's end gave exit code $code"

opens=$(grep -c '"TRELX.INI"' "$work/trace")
echo "TRELX.INI opened $opens times:"
grep '"TRELX.INI"' "$work/trace"
[[ $opens -eq 1 ]] || fail "a start opened TRELX.INI $opens times, not once"
cmp -s TRELX.INI "$golden" || fail "a start changed TRELX.INI"
echo "PASSED"
