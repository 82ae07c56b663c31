#!/bin/sh
# Installs the build under /usr in a scratch root and runs the catalogue
# builder of software centres on it: it must accept the component with its
# icons and report no issue of the kind that drops a program from the catalogue.
#   compose.sh BUILD_DIR SCRATCH_DIR APP_ID
set -u
build=$1
scratch=$2
app_id=$3
rm -rf "$scratch"
mkdir -p "$scratch"
DESTDIR="$scratch/root" cmake --install "$build" --prefix /usr >/dev/null || { echo "FAIL: install"; exit 1; }

log="$scratch/compose.log"
if ! appstreamcli compose --no-net --no-color --print-report=full --origin=kestrano --result-root="$scratch/out" "$scratch/root" >"$log" 2>&1; then
    cat "$log"
    echo "FAIL: appstreamcli compose failed"
    exit 1
fi
cat "$log"
# A component with a fatal issue (no icon of 64 px or more, say) is left out
# of the catalogue; one with lesser issues is reported in the log.
if grep -qE 'icon-not-found|^ *(E|W):|Errors|Warnings' "$log"; then
    echo "FAIL: compose reported problems"
    exit 1
fi
catalogue=$(find "$scratch/out" -name 'kestrano.xml.gz')
zcat "$catalogue" | grep -qF "<id>$app_id</id>" || { echo "FAIL: $app_id is not in the catalogue"; exit 1; }
for size in 64x64 128x128; do
    [ -f "$(find "$scratch/out" -path "*/icons/*/$size/$app_id.png")" ] ||
        { echo "FAIL: the catalogue has no $size icon"; exit 1; }
done
echo "compose: the component and its icons were accepted"
