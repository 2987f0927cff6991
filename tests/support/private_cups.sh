#!/usr/bin/env bash
# A CUPS scheduler of the tests' own, apart from the machine's: its own ServerRoot, spool, log
# and state folders under DIR, listening only on the socket DIR/cups.sock, with one raw queue
# "capture" made the default. The queue's device is the backend below, which appends every job's
# bytes to DIR/capture/printout, its title as a line to printout.titles and, once the job is
# written, its id as a line to printout.jobs.
#
#   private_cups.sh start DIR   set up DIR (it must exist) and start; 77 when cupsd cannot run
#                               here, 1 when a command it needs is not installed
#   private_cups.sh stop DIR    stop the scheduler started in DIR (waits at most 20 s)
#
# Clients reach it with CUPS_SERVER=DIR/cups.sock. cupsd refuses to run jobs as root, so jobs
# run as lp: DIR and capture/ are opened to it, and DIR's parents must let it pass.
set -uo pipefail

action=${1:-}
dir=${2:-}
[[ -n $action && -d $dir ]] || {
    echo "usage: $0 start|stop DIR" >&2
    exit 2
}
dir=$(cd "$dir" && pwd)
socket=$dir/cups.sock

# Whether the scheduler answers on its socket within `seconds`.
answers() {
    local end=$((SECONDS + $1))
    until [[ $(CUPS_SERVER=$socket timeout 10 lpstat -r 2>/dev/null) == "scheduler is running" ]]; do
        ((SECONDS < end)) || return 1
        sleep 0.1
    done
}

stop() {
    [[ -s $dir/cupsd.pid ]] || return 0
    local pid
    pid=$(cat "$dir/cupsd.pid")
    kill "$pid" 2>/dev/null
    local end=$((SECONDS + 20))
    while kill -0 "$pid" 2>/dev/null && ((SECONDS < end)); do
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
    rm -f "$dir/cupsd.pid"
}

write_config() {
    local root=$dir/root bin=$dir/bin system_bin
    system_bin=$(dirname "$(dirname "$(command -v cupsd)")")/lib/cups
    [[ -d $system_bin/filter ]] || system_bin=/usr/lib/cups
    mkdir -p "$root/ppd" "$root/ssl" "$dir/spool/tmp" "$dir/log" "$dir/cache" "$dir/state" \
        "$bin/backend" "$dir/capture"
    # Filters and helpers are the system's; the only backend is the test's.
    ln -sfn "$system_bin/filter" "$bin/filter"
    ln -sfn "$system_bin/daemon" "$bin/daemon"
    cat >"$bin/backend/capture" <<'EOF'
#!/bin/sh
# capture: appends each job to the file that the device URI names.
if [ $# -eq 0 ]; then
    echo 'direct capture "Unknown" "Captured printout"'
    exit 0
fi
umask 022
out=${DEVICE_URI#capture:}
if [ $# -ge 6 ]; then cat "$6"; else cat; fi >>"$out" || exit 1
printf '%s\n' "$3" >>"$out.titles"
printf '%s\n' "$1" >>"$out.jobs"
exit 0
EOF
    chmod 755 "$dir" "$root" "$bin" "$bin/backend" "$bin/backend/capture"
    chmod 777 "$dir/capture"

    cat >"$root/cups-files.conf" <<EOF
User lp
Group lp
SystemGroup root
ServerRoot $root
ServerBin $bin
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/printcap
EOF
    cat >"$root/cupsd.conf" <<EOF
LogLevel info
Listen $socket
Browsing No
WebInterface No
DefaultAuthType None
MaxJobs 0
PreserveJobHistory No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
}

source "$(dirname "${BASH_SOURCE[0]}")/require_tools.sh"

start() {
    require_tools cupsd:cups-daemon lpadmin:cups-client lpstat:cups-client timeout:coreutils
    write_config
    cupsd -f -c "$dir/root/cupsd.conf" -s "$dir/root/cups-files.conf" \
        >"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$dir/cupsd.pid"
    if ! answers 60; then
        echo "SKIPPED: cupsd does not run here: $(cat "$dir/log/cupsd.out" "$dir/log/error_log" 2>/dev/null | tail -n 5)"
        stop
        exit 77
    fi
    export CUPS_SERVER=$socket
    if ! timeout 60 lpadmin -p capture -E -v "capture:$dir/capture/printout" -m raw \
        >"$dir/log/lpadmin.out" 2>&1 || ! timeout 60 lpadmin -d capture >>"$dir/log/lpadmin.out" 2>&1; then
        echo "the capture queue could not be set up: $(cat "$dir/log/lpadmin.out")" >&2
        stop
        exit 1
    fi
}

case $action in
start) start ;;
stop) stop ;;
*)
    echo "usage: $0 start|stop DIR" >&2
    exit 2
    ;;
esac
