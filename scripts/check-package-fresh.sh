#!/bin/sh
# Runs scripts/check-package-inside.sh with the package DEB in a copy of a
# fresh minimal Debian 12 (debootstrap), as root. Called by check-package.sh.
#   scripts/check-package-fresh.sh DEB
set -eu
cd "$(dirname "$0")/.."
deb=$1
cache=${KESTRANO_CHROOT_CACHE:-/var/tmp/kestrano-package-check}
[ "$(id -u)" -eq 0 ] || { echo "check-package: the fresh system needs root" >&2; exit 1; }

# The Debian mirror that this machine's apt uses.
mirror=$(sed -n 's|^URIs: *\([^ ]*/debian\)/*$|\1|p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $2 ~ /\/debian\/?$/ { print $2; exit }' /etc/apt/sources.list 2>/dev/null)
[ -n "$mirror" ] || { echo "check-package: no Debian mirror in the apt sources" >&2; exit 1; }

mkdir -p "$cache"
base=$cache/base
(
    # One run builds the base; runs beside it wait for it.
    flock 9
    if [ ! -x "$base/bin/bash" ]; then
        echo "check-package: building a minimal Debian 12 once (a few minutes)"
        rm -rf --one-file-system "$base"
        debootstrap --variant=minbase bookworm "$base" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
            debootstrap --variant=minbase bookworm "$base" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
            { echo "check-package: debootstrap failed, see $cache/debootstrap.log" >&2; exit 1; }
    fi
) 9>"$cache/lock"

root=$(mktemp -d "$cache/run.XXXXXX")
cleanup() {
    umount "$root/proc" 2>/dev/null || true
    # Never delete through a mount that is still in place.
    if grep -q " $root/" /proc/mounts; then
        echo "check-package: $root is still mounted; left in place" >&2
    else
        rm -rf --one-file-system "$root"
    fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM

cp -a "$base/." "$root/"
cp /etc/resolv.conf "$root/etc/" 2>/dev/null || true
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    cp /etc/apt/sources.list.d/debian.sources "$root/etc/apt/sources.list.d/"
    rm -f "$root/etc/apt/sources.list"
elif [ -f /etc/apt/sources.list ]; then
    cp /etc/apt/sources.list "$root/etc/apt/"
fi
# The devices that apt, the X server and Qt open; no bind mount of /dev, so
# that nothing of the host can be reached through the copy.
for node in null:1:3 zero:1:5 full:1:7 random:1:8 urandom:1:9 tty:5:0; do
    name=${node%%:*} numbers=${node#*:}
    [ -c "$root/dev/$name" ] || mknod -m 666 "$root/dev/$name" c "${numbers%:*}" "${numbers#*:}"
done
mkdir -p "$root/dev/shm" "$root/check"
chmod 1777 "$root/dev/shm"
mount -t proc proc "$root/proc"

cp "$deb" scripts/check-package-inside.sh "$root/check/"
echo "check-package: installing $(basename "$deb") in a fresh Debian 12"
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 timeout 1800 sh /check/check-package-inside.sh "/check/$(basename "$deb")" </dev/null
