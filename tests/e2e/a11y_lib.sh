# Asking the program over the accessibility bus (AT-SPI) where its parts are, as a screen reader
# would; sourced after e2e_lib.sh, before the program starts.
#   start_accessibility_bus   a session bus of its own with at-spi2-core's bus, and Qt's
#                             accessibility on for the programs started after it
#   line_position TITLE N     X Y on the screen of line N (0 the first) of the first list of the
#                             window TITLE (a regular expression), once the list holds it
#   below_lines TITLE         X Y on the screen of a point in that list below its last line

# Debian's own python3, which has its pyatspi; not one that a user's PATH puts first.
python=/usr/bin/python3
require_tools $python:python3 dbus-daemon:dbus-daemon /usr/libexec/at-spi-bus-launcher:at-spi2-core
"$python" -c 'import pyatspi' 2>/dev/null ||
    { echo "FAILED: missing python3's pyatspi (Debian package python3-pyatspi)"; exit 1; }

start_accessibility_bus() {
    step "a session bus of its own, with the accessibility bus"
    dbus-daemon --session --fork --print-address=3 --print-pid=4 3>"$work/bus.address" \
        4>"$work/bus.pid" || fail "dbus-daemon did not start"
    pids+=("$(cat "$work/bus.pid")")
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus.address")
    export DBUS_SESSION_BUS_ADDRESS
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
    pids+=($!)
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
}

line_position() {
    timeout 90 "$python" "$here/a11y_reader.py" line "$1" "$2"
}

below_lines() {
    timeout 90 "$python" "$here/a11y_reader.py" below "$1"
}
