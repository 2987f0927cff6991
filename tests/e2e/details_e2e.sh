#!/usr/bin/env bash
# End-to-end test of the details window on a virtual X display: TRELVIX starts on the sample
# month, a double click on the first day line opens the window "Details 03/01/1996", F3 closes it,
# and Alt+F4 then ends the program with 0. Every wait is bounded; every process started here is
# stopped on the way out.
#
#   details_e2e.sh PROGRAM SAMPLES_DIR
source "$(dirname "$0")/e2e_lib.sh" "$@"

cd "$work" || exit 1
first_start "$samples/LOG03-96.CIS"

# The first day line lies below the menu bar and the status line. A double click before the read
# has ended does nothing, so it is tried again for a while.
details=
for _ in $(seq 20); do
    xdotool mousemove --window "$window" 60 47 click --repeat 2 --delay 80 1
    if details=$(wait_for_window '^Details ' 1); then
        break
    fi
done
[[ -n $details ]] || fail "no details window after double clicks on the first day"
name=$(xdotool getwindowname "$details")
[[ $name == "Details 03/01/1996" ]] || fail "details window titled '$name'"
echo "details window $details: $name"

# F3 takes effect once the listing has ended.
xdotool windowactivate --sync "$details" 2>/dev/null || xdotool windowfocus --sync "$details"
closed=
for _ in $(seq 20); do
    xdotool key --clearmodifiers F3
    sleep 0.5
    if ! xdotool search --onlyvisible --name '^Details ' >/dev/null 2>&1; then
        closed=yes
        break
    fi
done
[[ -n $closed ]] || fail "F3 did not close the details window"
echo "F3 closed it"
kill -0 "$pid" 2>/dev/null || fail "the program ended with the details window"

close_with_alt_f4 "$window"
wait_for_exit "$pid" 30
code=$?
[[ $code -eq 0 ]] || fail "the main window's end gave exit code $code; program said: $(cat "$work/program.log")"
echo "PASSED"
