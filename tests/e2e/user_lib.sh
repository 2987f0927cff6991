# What a user does in the main window, for the scenarios that drive it past its start; sourced
# after e2e_lib.sh. Needs xclip to read what the program puts on the clipboard.
#   start_trelvix [LOG]    starts TRELVIX /ENGLISH in $work/run, answers the first start's profile
#                          box, and sets $pid and $main
#   focus WINDOW           activates the window and waits until it has the keyboard
#   copied_line WINDOW     Ctrl+C in the window's focused list, then the clipboard's text: the
#                          selected line, or $nothing_copied when the list has none
#   expected_lines LOG     the day lines and totals line that the log gives on a first start

require_tools xclip:xclip

nothing_copied='(nothing copied)'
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

expected_lines() {
    mkdir -p "$work/expected" && (cd "$work/expected" && "$(dirname "$program")/trelvix-eval" "$1")
}
