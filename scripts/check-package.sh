#!/bin/sh
# Builds the Debian package, checks it with lintian, then installs it into a
# fresh minimal Debian 12 (a debootstrap chroot made here) and checks it there:
# apt-get pulls every dependency, kestrano-calc and its manual page work, the
# window paints its first frame under Xvfb, and apt-get purge leaves no file
# behind (scripts/check-package-inside.sh). Exits 0 only when all of it holds.
#   scripts/check-package.sh
# The base system is built once and kept in $KESTRANO_CHROOT_CACHE (default
# /var/tmp/kestrano-package-check); each run works in a copy of it. Needs
# root or sudo, and the Debian mirror that apt already uses.
set -eu
cd "$(dirname "$0")/.."

scripts/deps run package

tests=""
[ -f build/CMakeCache.txt ] || tests="-DKESTRANO_BUILD_TESTS=OFF"
# shellcheck disable=SC2086
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKESTRANO_BUILD_UI=ON $tests >/dev/null
rm -f build/kestrano_*.deb
cmake --build build -j "$(nproc)" --target package >/dev/null
set -- build/kestrano_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "check-package: no kestrano_*.deb was built" >&2; exit 1; }
deb=$1
echo "check-package: built $deb"

# lintian: no error and no warning; the remaining tags are shown.
lintian_status=0
lintian --display-info --pedantic --fail-on error,warning "$deb" >build/lintian.log 2>&1 || lintian_status=$?
grep -v '^running with root' build/lintian.log || true
[ "$lintian_status" -eq 0 ] || { echo "check-package: lintian reports the errors or warnings above" >&2; exit 1; }
echo "check-package: lintian finds no error or warning"

if [ "$(id -u)" -eq 0 ]; then
    as_root=""
else
    as_root="sudo"
fi
exec $as_root scripts/check-package-fresh.sh "$deb"
