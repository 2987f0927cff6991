#!/usr/bin/env bash
# End-to-end test of the details window on a virtual X display: TRELVIX starts on the sample
# month, a double click on the first day line opens the window "Details 03/01/1996", F3 closes it,
# and Alt+F4 then ends the program with 0. Every wait is bounded; every process started here is
# stopped on the way out.
#
#   details_e2e.sh PROGRAM SAMPLES_DIR
source "$(dirname "$0")/e2e_lib.sh" "$@"
source "$here/a11y_lib.sh"

cd "$work" || exit 1
start_accessibility_bus
first_start "$samples/LOG03-96.CIS"

# Where the first day line is, the accessibility bus says. A double click before the read has
# ended does nothing, so it is tried again for a while.
step "a double click on the first day: the details window"
first_day=$(line_position "^$main_title\$" 0) || fail "the main list shows no first day"
details=
end=$((SECONDS + window_limit))
while ((SECONDS < end)); do
    # shellcheck disable=SC2086
    xdotool mousemove $first_day click --repeat 2 --delay 80 1
    if details=$(wait_for_window '^Details ' 2); then
        break
    fi
done
[[ -n $details ]] || fail "no details window after double clicks on the first day"
name=$(xdotool getwindowname "$details")
[[ $name == "Details 03/01/1996" ]] || fail "details window titled '$name'"
echo "details window $details: $name"

# F3 takes effect once the listing has ended.
step "F3 closes the details window"
activate "$details"
closed=
end=$((SECONDS + window_limit))
while ((SECONDS < end)); do
    xdotool key --clearmodifiers F3
    if wait_for_gone '^Details ' 1; then
        closed=yes
        break
    fi
done
[[ -n $closed ]] || fail "F3 did not close the details window"
echo "F3 closed it"
kill -0 "$pid" 2>/dev/null || fail "the program ended with the details window"

step "Alt+F4 ends the program"
close_with_alt_f4 "$window"
wait_for_exit "$pid" "$window_limit"
code=$?
[[ $code -eq 0 ]] || fail "the main window's end gave exit code $code; program said: $(cat "$work/program.log")"
echo "PASSED"
