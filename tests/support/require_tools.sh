# Sourced by the test scripts (tests/e2e/e2e_lib.sh, tests/support/private_cups.sh).
# require_tools COMMAND:PACKAGE...: fails at once, naming each missing command and the Debian
# package that brings it (scripts/install-deps installs them all).
require_tools() {
    local pair missing=()
    for pair in "$@"; do
        command -v "${pair%%:*}" >/dev/null || missing+=("${pair%%:*} (Debian package ${pair#*:})")
    done
    if [[ ${#missing[@]} -gt 0 ]]; then
        echo "FAILED: missing ${missing[*]}; scripts/install-deps installs it" >&2
        exit 1
    fi
}
