#!/bin/sh
# Runs as root inside a fresh minimal Debian 12 (see check-package-fresh.sh):
# installs the package DEB with apt-get, runs what it installed, purges it and
# checks that no file is left behind.
#   check-package-inside.sh DEB
set -eu
deb=$1
work=$(dirname "$deb")
export DEBIAN_FRONTEND=noninteractive
apt="apt-get -y -q -o Acquire::Retries=3 -o Dpkg::Use-Pty=0"
say() { echo "check-package: $*"; }
fail() { echo "check-package: FAIL: $*" >&2; exit 1; }

# Every file outside the places that package managers, caches and this check
# write to, and outside virtual file systems.
snapshot() {
    find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp \
        -o -path /var/cache -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /var/log \
        -o -path /root -o -path "$work" \) -prune -o -print | LC_ALL=C sort
}
# Paths that some installed package owns.
owned_paths() {
    cat /var/lib/dpkg/info/*.list | LC_ALL=C sort -u
}

$apt update >/dev/null
# The check's own tools first, so that what the package brings is what it
# declares: dependencies on the window's libraries come from the package alone.
$apt install --no-install-recommends man-db xvfb xauth x11-utils >"$work/tools.log" 2>&1 ||
    { tail -n 30 "$work/tools.log" >&2; fail "could not install the check's tools"; }

say "apt-get install ./$(basename "$deb")"
$apt install --no-install-recommends "$deb" >"$work/install.log" 2>&1 ||
    { tail -n 30 "$work/install.log" >&2; fail "apt-get install failed"; }
[ "$(dpkg-query -W -f='${db:Status-Status}' kestrano)" = installed ] || fail "kestrano is not installed"
say "installed kestrano $(dpkg-query -W -f='${Version}' kestrano) and $(grep -c '^Setting up' "$work/install.log") packages in all"
dpkg -L kestrano >"$work/files"
file_count=$(while IFS= read -r path; do [ -d "$path" ] || echo "$path"; done <"$work/files" | wc -l)

kestrano-calc --help >"$work/help" || fail "kestrano-calc --help failed"
say "kestrano-calc --help: $(head -n 1 "$work/help")"
kestrano-calc --separator=, freq=5800 | grep -q '^EditLoss	[0-9]' || fail "kestrano-calc computed no path loss"
MANWIDTH=80 man kestrano-calc >"$work/man" 2>"$work/man.err" || fail "man kestrano-calc failed: $(cat "$work/man.err")"
[ ! -s "$work/man.err" ] || fail "man kestrano-calc warned: $(cat "$work/man.err")"
grep -q -- '--separator' "$work/man" || fail "the manual page shows no options"
say "man kestrano-calc: $(wc -l <"$work/man") lines"

# The font that the window's layout is drawn for came with the package.
fc-list : family | grep -qx 'Liberation Sans' || fail "the font Liberation Sans is not installed"
say "the font Liberation Sans is installed"

# The window under Xvfb, started as a person starts it, closed by its process
# id once its first frame is on the screen. Xvfb keeps its screen in a file
# (-fbdir, black until something is drawn); the frame has been painted when
# the screen shows many more distinct pixel values than the empty one.
mkdir -p "$work/screen"
Xvfb :41 -screen 0 640x480x24 -br -fbdir "$work/screen" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
window_pid=""
stop() {
    [ -z "$window_pid" ] || kill "$window_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
}
trap stop EXIT
tries=0
until DISPLAY=:41 xdpyinfo >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
screen_values() { od -An -v -tx4 -w4 "$work/screen/Xvfb_screen0" | sort -u | wc -l; }
empty=$(screen_values)

export DISPLAY=:41 QT_QPA_PLATFORM=xcb
kestrano 2>"$work/window.err" &
window_pid=$!
shown=""
tries=0
while [ -z "$shown" ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 300 ] || fail "no window of process $window_pid appeared"
    kill -0 "$window_pid" 2>/dev/null || fail "kestrano ended by itself: $(cat "$work/window.err")"
    sleep 0.1
    for id in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
        if xprop -id "$id" _NET_WM_PID 2>/dev/null | grep -q "= $window_pid\$" &&
            xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then
            shown=$id
        fi
    done
done
tries=0
until [ "$(screen_values)" -gt $((empty + 50)) ]; do
    tries=$((tries + 1))
    [ "$tries" -lt 100 ] || fail "window $shown was mapped but nothing was painted"
    kill -0 "$window_pid" 2>/dev/null || fail "kestrano ended by itself: $(cat "$work/window.err")"
    sleep 0.2
done
say "window $shown of process $window_pid painted its first frame ($(screen_values) pixel values on the screen, $empty before):$(xprop -id "$shown" WM_NAME | cut -d= -f2)"
kill -0 "$window_pid" 2>/dev/null || fail "kestrano ended while shown: $(cat "$work/window.err")"
kill "$window_pid"
wait "$window_pid" 2>/dev/null || true
kill -0 "$window_pid" 2>/dev/null && fail "kestrano still runs after kill"
window_pid=""
say "closed the window by its process id"
stop
trap - EXIT

# Purge: every file the package brought is gone (a directory may stay when
# another package owns it too), and a second install and purge changes no file.
$apt purge kestrano >"$work/purge.log" 2>&1 || { cat "$work/purge.log" >&2; fail "apt-get purge failed"; }
status=$(dpkg-query -W -f='${db:Status-Status}' kestrano 2>/dev/null || true)
[ -z "$status" ] || [ "$status" = not-installed ] || fail "dpkg still has kestrano as $status after purge"
owned_paths >"$work/owned"
left=""
while IFS= read -r path; do
    [ -e "$path" ] || [ -L "$path" ] || continue
    if [ -d "$path" ] && grep -qxF "$path" "$work/owned"; then
        continue
    fi
    left="$left $path"
done <"$work/files"
[ -z "$left" ] || fail "left behind after purge:$left"
snapshot >"$work/before"
$apt install --no-install-recommends "$deb" >"$work/install2.log" 2>&1 || fail "the second install failed"
$apt purge kestrano >"$work/purge2.log" 2>&1 || fail "the second purge failed"
snapshot >"$work/after"
if ! diff "$work/before" "$work/after" >"$work/diff"; then
    cat "$work/diff" >&2
    fail "installing and purging the package again changed the files above"
fi
say "apt-get purge kestrano left no file behind ($file_count files checked)"
say "the package installs, runs and purges cleanly"
