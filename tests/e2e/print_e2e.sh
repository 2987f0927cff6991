#!/usr/bin/env bash
# End-to-end test of printing on a virtual X display, with a CUPS scheduler of the test's own
# whose default queue captures what it receives (tests/support/private_cups.sh):
#   1. TRELVIX /ENGLISH on the sample log, "~Print" from the File menu by keys, the box titled
#      with the printer's name answered with Enter; the queue then holds the title, the day lines
#      and the totals line of the month byte for byte, in one job titled "Trelvixes";
#   2. a double click on the first day, "Print Details" from the File menu by keys, the box
#      answered; the queue then holds the title, the details title and that day's details.
# Every wait is bounded; every process started here is stopped on the way out.
#
#   print_e2e.sh PROGRAM SAMPLES_DIR
source "$(dirname "$0")/e2e_lib.sh" "$@"
source "$here/user_lib.sh"
source "$here/a11y_lib.sh"
export LC_ALL=C

step "starting the private scheduler"
scheduler=$here/../support/private_cups.sh
mkdir "$work/cups" "$work/home" "$work/print" || exit 1
chmod 711 "$work" # the queue's backend runs as lp and writes below it
bash "$scheduler" start "$work/cups"
code=$?
[[ $code -eq 77 ]] && exit 77
[[ $code -eq 0 ]] || fail "the private scheduler did not start"
pids+=("$(cat "$work/cups/cupsd.pid")")
export CUPS_SERVER=$work/cups/cups.sock HOME=$work/home CUPS_SERVERROOT=$work/cups/root
unset PRINTER LPDEST

# What the month is, from the evaluation without windows.
evaluator=$(dirname "$program")/trelvix-eval
[[ -x $evaluator ]] || fail "no $evaluator to evaluate the sample with"
(cd "$work/print" && "$evaluator" "$samples/LOG03-96.CIS") >"$work/lines" 2>"$work/eval.log" ||
    fail "the evaluation without windows failed: $(cat "$work/eval.log")"
[[ $(wc -l <"$work/lines") -ge 2 ]] || fail "the sample gave no day lines"
{
    printf '\r\nTRELX 2.0b Printout of GCP-Telephone Charges\r\n\r'
    printf '\r\n\r'
    head -n -1 "$work/lines" | while IFS= read -r line; do printf '%s\n\r' "$line"; done
    printf '\r\nTotals \r\n\r'
    printf '%s\n\r' "$(tail -n 1 "$work/lines")"
} >"$work/expected"
(cd "$work/print" && "$evaluator" "$samples/LOG03-96.CIS" 0 --details 0) >"$work/details" \
    2>"$work/eval.log" || fail "the details without windows failed: $(cat "$work/eval.log")"

cd "$work/print" || exit 1
start_accessibility_bus
first_start "$samples/LOG03-96.CIS"
title=$main_title
echo "main window $window"

# 1. "~Print" is enabled once the read has ended: a try that finds it still disabled leaves the
# menu open, which Escape closes before the next.
step "File, Print: the box titled with the printer's name"
spooled=""
attempt=0
end=$((SECONDS + window_limit))
while ((SECONDS < end)); do
    attempt=$((attempt + 1))
    activate "$window"
    xdotool key --clearmodifiers alt+f
    sleep 0.5
    xdotool key --clearmodifiers p
    if spooled=$(wait_for_window '^capture$' 10); then
        break
    fi
    echo "no box after try $attempt"
    xdotool key --clearmodifiers Escape
done
[[ -n $spooled ]] || fail "no box titled with the printer's name; program said: $(cat "$work/program.log")"
echo "box $spooled: $(xdotool getwindowname "$spooled")"
activate "$spooled"
xdotool key --clearmodifiers Return
step "the main list's job"
wait_until "$window_limit" test -s "$work/cups/capture/printout.jobs"
[[ -s $work/cups/capture/printout.jobs ]] || fail "the queue received no job: $(tail -n 5 "$work/cups/log/error_log")"
compare_printout() {
    cmp "$1" "$work/cups/capture/printout" ||
        fail "the printout differs: $(diff <(od -c "$1") <(od -c "$work/cups/capture/printout") | head -n 20)"
}
compare_printout "$work/expected"
[[ $(cat "$work/cups/capture/printout.titles") == Trelvixes ]] || fail "the job's title"
echo "main list: $(wc -c <"$work/expected") bytes as expected"

# 2. Where the first day line is, the accessibility bus says.
step "a double click on the first day: the details window"
window=$(wait_for_window "^$title\$" "$window_limit") || fail "the main window went with the box"
first_day=$(line_position "^$title\$" 0) || fail "the main list shows no first day"
# shellcheck disable=SC2086
xdotool mousemove $first_day click --repeat 2 --delay 80 1
details=$(wait_for_window '^Details ' "$window_limit") || fail "no details window after a double click on the first day"
day=$(xdotool getwindowname "$details")
echo "details window $details: $day"
{
    printf '\r\nTRELX 2.0b Printout of GCP-Telephone Charges\r\n\r'
    printf '\n%s\n\r' "$day"
    while IFS= read -r line; do printf '%s\n\r' "$line"; done <"$work/details"
} >>"$work/expected"
# "Print Details" has no mnemonic. The menu opens on its first enabled item; one up wraps to its
# last, "~Quit", and two more up, past "~Close Details", is "Print Details": both are enabled once
# the listing has ended, which shows as the day's last entry at the end of the details list
# (End, then Ctrl+C copies it).
step "the details listing ends"
last_entry=$(tail -n 1 "$work/details")
listed_last() {
    focus "$details"
    xdotool key --clearmodifiers End
    [[ $(copied_line "$details") == "$last_entry" ]]
}
wait_until "$window_limit" listed_last || fail "the details list does not end with '$last_entry'"
step "File, Print Details: the box"
activate "$window"
xdotool key --clearmodifiers alt+f
sleep 0.5
xdotool key --clearmodifiers Up Up Up Return
spooled=$(wait_for_window '^capture$' "$window_limit") || fail "no box after Print Details; program said: $(cat "$work/program.log")"
activate "$spooled"
xdotool key --clearmodifiers Return
step "the details' job"
two_jobs() {
    [[ $(wc -l <"$work/cups/capture/printout.jobs") -ge 2 ]]
}
wait_until "$window_limit" two_jobs || fail "the queue received no second job"
compare_printout "$work/expected"
[[ $(cat "$work/cups/capture/printout.titles") == $'Trelvixes\nTrelvixes' ]] || fail "the jobs' titles"
echo "details: printed as expected"

step "Alt+F4 ends the program"
close_with_alt_f4 "$window"
wait_for_exit "$pid" "$window_limit"
code=$?
[[ $code -eq 0 ]] || fail "the main window's end gave exit code $code"
bash "$scheduler" stop "$work/cups"
echo "PASSED"
