#!/usr/bin/env bash
# End-to-end: TRELVIX installed as a user gets it, in two ways, each started from a directory
# outside the build tree on the sample month:
#   1. `cmake --install` into a prefix: `trelvix /ENGLISH LOG` from a terminal keeps TRELX.INI in
#      the current directory; the desktop entry's command keeps it in $XDG_DATA_HOME/trelvix;
#   2. the Debian package of `cpack`, unpacked with dpkg-deb: its dependencies come from the
#      binaries, lintian finds no error and no warning in it, and its `trelvix` starts from the
#      unpacked place.
# Each start answers the first start's profile box and waits for the read to select the last
# day of the month. The desktop entry and the metainfo validate, the manual page shows without
# a warning; no installed file names the source or build tree.
#
#   install_e2e.sh PROGRAM SAMPLES_DIR
source "$(dirname "$0")/e2e_lib.sh" "$@"
source "$here/user_lib.sh"
require_tools cmake:cmake cpack:cmake dpkg-deb:dpkg-dev dpkg-shlibdeps:dpkg-dev file:file \
    readelf:binutils desktop-file-validate:desktop-file-utils appstreamcli:appstream \
    lintian:lintian man:man-db lexgrog:man-db col:bsdextrautils

build=$(cd "$(dirname "$program")/.." && pwd)
source_dir=$(cd "$samples/.." && pwd)
[[ -f $build/CMakeCache.txt ]] || fail "$build, the folder above the program, is no build tree"
log=$samples/LOG03-96.CIS
expected=$(expected_lines "$log") || fail "trelvix-eval"
last_day=$(sed -n 'x;$p' <<<"$expected")
app_id=org.trelvix.Trelvix

# The files that must be there, and that none of them leads back to the trees they came from.
check_installed() {
    local root=$1 prefix=$2 file
    for file in bin/trelvix lib/trelvix/TRELVIX lib/trelvix/TRELX2E.so lib/trelvix/TRELX2E.HLP \
        lib/trelvix/TRELXCUPS.so lib/trelvix/trelvix-desktop share/applications/$app_id.desktop \
        share/metainfo/$app_id.metainfo.xml share/icons/hicolor/{16x16,32x32,48x48,256x256}/apps/trelvix.png \
        share/man/man1/trelvix.1.gz share/doc/trelvix/copyright share/doc/trelvix/changelog.gz \
        share/lintian/overrides/trelvix; do
        [[ -e $root$prefix/$file ]] || fail "$prefix/$file is not installed"
    done
    [[ $(readlink "$root$prefix/bin/trelvix") == ../lib/trelvix/TRELVIX ]] ||
        fail "bin/trelvix is not the link to ../lib/trelvix/TRELVIX"
    file -b "$root$prefix/share/icons/hicolor/48x48/apps/trelvix.png" | grep -q 'PNG image data, 48 x 48' ||
        fail "the 48x48 icon is no PNG of that size"
    for file in TRELVIX TRELX2E.so TRELXCUPS.so; do
        ! readelf -d "$root$prefix/lib/trelvix/$file" | grep -E 'R(UN)?PATH' ||
            fail "$file carries an RPATH"
    done
    # AddressSanitizer writes each global's source file into the binary, as the compiler was
    # given it: a build under it, never one that is delivered, is let off this check.
    local named status
    if grep -q '^TRELVIX_SANITIZE:STRING=.*address' "$build/CMakeCache.txt"; then
        echo "an AddressSanitizer build: installed files not searched for build paths"
    else
        named=$(grep -rlF --binary-files=text -e "$build" -e "$source_dir" "$root$prefix")
        status=$?
        [[ $status -eq 1 ]] || fail "installed files name the build or source tree (grep: $status): $named"
    fi
    desktop-file-validate "$root$prefix/share/applications/$app_id.desktop" ||
        fail "the desktop entry does not validate"
    appstreamcli validate --no-net "$root$prefix/share/metainfo/$app_id.metainfo.xml" \
        >"$work/metainfo.log" 2>&1 || fail "the metainfo does not validate: $(cat "$work/metainfo.log")"
    grep -qxF "Exec=\"$prefix/lib/trelvix/trelvix-desktop\" %f" \
        "$root$prefix/share/applications/$app_id.desktop" ||
        fail "the desktop entry does not start $prefix/lib/trelvix/trelvix-desktop"
    grep -qxF 'License: Expat' "$root$prefix/share/doc/trelvix/copyright" ||
        fail "the copyright file names no licence Expat"
    check_manual_page "$root$prefix/share/man/man1/trelvix.1.gz"
}

# The page shows its NAME line as man formats it for a terminal, and neither man nor groff
# warns about it; lexgrog finds the line for whatis.
check_manual_page() {
    local page=$1 shown
    shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>"$work/man.log" | col -b)
    [[ ! -s $work/man.log ]] || fail "man -l $page: $(cat "$work/man.log")"
    grep -qE '^ +trelvix .+ display the telephone charges of dial-up connection logs$' <<<"$shown" ||
        fail "man -l $page shows no NAME line: $(head -n 5 <<<"$shown")"
    LC_ALL=C.UTF-8 man --warnings -l "$page" 2>"$work/man.log" >/dev/null
    [[ ! -s $work/man.log ]] || fail "man --warnings -l $page: $(cat "$work/man.log")"
    lexgrog "$page" >"$work/man.log" 2>&1 || fail "lexgrog $page: $(cat "$work/man.log")"
}

line=""
selects_last_day() {
    line=$(copied_line "$main")
    [[ $line == "$last_day" ]]
}

# shows_sample_month NAME COMMAND...: a first start of COMMAND, which shows the sample month and
# ends with 0 on Alt+F4.
shows_sample_month() {
    local name=$1 box code
    shift
    step "$name: the wrong-profile box"
    "$@" >"$work/$name.log" 2>&1 &
    pid=$!
    pids+=($pid)
    box=$(wait_for_window '^TRELX.INI$' "$window_limit") ||
        fail "no wrong-profile box; program said: $(cat "$work/$name.log")"
    activate "$box"
    xdotool key --clearmodifiers Return
    step "$name: the main window shows the sample month"
    main=$(wait_for_window "^$main_title\$" "$window_limit") ||
        fail "no main window; program said: $(cat "$work/$name.log")"
    wait_until "$window_limit" selects_last_day ||
        fail "the list's current line is '$line', not '$last_day'"
    echo "$name: $line"
    step "$name: Alt+F4 ends it"
    close_with_alt_f4 "$main"
    wait_for_exit "$pid" "$window_limit"
    code=$?
    [[ $code -eq 0 ]] || fail "exit code $code; program said: $(cat "$work/$name.log")"
}

step "cmake --install into a prefix"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$work/install.log")"
check_installed "" "$prefix"

mkdir -p "$work/terminal" && cd "$work/terminal" || exit 1
shows_sample_month terminal "$prefix/bin/trelvix" /ENGLISH "$log"
[[ -f $work/terminal/TRELX.INI ]] || fail "started from a terminal, TRELX.INI is not in its directory"

# The desktop's menu runs the entry's command line with the log for %f, in the home folder.
mkdir -p "$work/home" && cd "$work/home" || exit 1
command_line=$(sed -n 's/^Exec=//p' "$prefix/share/applications/$app_id.desktop")
command_line=${command_line//%f/\"$log\"}
HOME=$work/home XDG_DATA_HOME=$work/data shows_sample_month desktop eval "$command_line"
[[ -f $work/data/trelvix/TRELX.INI ]] || fail "started by the desktop entry, TRELX.INI is not in \$XDG_DATA_HOME/trelvix"
[[ ! -e $work/home/TRELX.INI ]] || fail "started by the desktop entry, TRELX.INI landed in the home folder"

step "cpack -G DEB, unpacked with dpkg-deb -x"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$work/cpack.log")"
deb=$(ls "$work"/package/trelvix_*.deb 2>/dev/null | head -n1)
[[ -n $deb ]] || fail "cpack made no trelvix_*.deb: $(cat "$work/cpack.log")"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libcups2 libc6; do
    [[ $depends == *"$package"* ]] || fail "the package does not depend on $package: $depends"
done
step "lintian on the package"
# Tags that do not hold for this package are overridden in it, each with its reason.
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian: $(cat "$work/lintian.log")"
dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x"
check_installed "$work/root" /usr

mkdir -p "$work/unpacked" && cd "$work/unpacked" || exit 1
shows_sample_month unpacked "$work/root/usr/bin/trelvix" /ENGLISH "$log"
[[ -f $work/unpacked/TRELX.INI ]] || fail "the unpacked program kept no TRELX.INI in its directory"
echo "PASSED"
