# What a user does in the main window, for the scenarios that drive it past its start; sourced
# after e2e_lib.sh. Needs xclip to read what the program puts on the clipboard.
#   start_trelvix [LOG]    starts TRELVIX /ENGLISH in $work/run, answers the first start's profile
#                          box, and sets $pid and $main
#   focus WINDOW           activates the window and waits until it has the keyboard
#   copied_line WINDOW     Ctrl+C in the window's focused list, then the clipboard's text: the
#                          selected line, or $nothing_copied when the list has none
#   wait_for_read          waits until the main list has a line selected, the read's end
#   expected_lines LOG     the day lines and totals line that the log gives on a first start
#   read_settings_layout   where the settings window's parts stand, into $work/layout; then
#                          `where PART...` gives one's X Y and `click WINDOW PART...` clicks it
#   open_settings          Options, Settings... by Alt+O, S in $main; sets $settings

require_tools xclip:xclip

nothing_copied='(nothing copied)'
settings_title='^Trelvix  2.0b - Settings$'
focus() {
    activate "$1"
    sleep 0.2
}

start_trelvix() {
    mkdir -p "$work/run" && cd "$work/run" || exit 1
    first_start "$@"
    main=$window
    focus "$main"
}

copied_line() {
    printf '%s' "$nothing_copied" | xclip -selection clipboard >/dev/null 2>&1
    focus "$1"
    xdotool key --clearmodifiers ctrl+c
    sleep 0.3
    timeout 5 xclip -o -selection clipboard 2>/dev/null
}

wait_for_read() {
    wait_until "$window_limit" read_done || fail "the log was not read"
}
read_done() {
    local line
    line=$(copied_line "$main")
    [[ -n $line && $line != "$nothing_copied" ]]
}

expected_lines() {
    mkdir -p "$work/expected" && (cd "$work/expected" && "$(dirname "$program")/trelvix-eval" "$1")
}

# The settings window's parts where trelvix-settings-layout, run on the same display with the same
# module and font, finds them; `where` and `click` then take a part by its names, as the layout
# prints them: "tab ctLocal", "control ctLocal idStartP1", "button idApplyButton".
read_settings_layout() {
    layout_tool="$(dirname "$program")/trelvix-settings-layout"
    step "finding the settings window's parts"
    "$layout_tool" >"$work/layout" 2>>"$work/layout.log" || fail "trelvix-settings-layout failed"
}

# X Y of a part of the settings window by its line in the layout.
where() {
    awk -v part="$*" '{ key = $1; for (i = 2; i <= NF - 2; i++) key = key " " $i }
                      key == part { print $(NF - 1), $NF; found = 1; exit }
                      END { exit !found }' "$work/layout"
}

# A click on a part of the settings window WINDOW: click WINDOW PART...
click() {
    local window=$1 xy
    shift
    xy=$(where "$@") || fail "the layout has no $*"
    # shellcheck disable=SC2086
    xdotool mousemove --window "$window" $xy click 1
    sleep 0.5
}

open_settings() {
    focus "$main"
    xdotool key --clearmodifiers alt+o
    sleep 0.5
    xdotool key --clearmodifiers s
    settings=$(wait_for_window "$settings_title" "$window_limit") || fail "no settings window"
    focus "$settings"
    sleep 1 # the first page turn reads the profile
}
