#!/usr/bin/env bash
# Installs the build tree under a fresh prefix and checks what a desktop finds there: the program, its
# desktop entry, the hammer in the hicolor theme and the AppStream metainfo, each valid and pointing at
# the others.
#   check-install.sh CMAKE BUILD_DIR ICONS_DIR WORK_DIR
# Exits 77 (skipped) only when a validator is missing.
set -euo pipefail

cmake=$1 build=$2 icons=$3 work=$4
for tool in desktop-file-validate appstreamcli; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

prefix=$work/prefix
rm -rf "$work"
mkdir -p "$work"
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log"

failures=0
fail() {
    echo "FAIL $*"
    failures=$((failures + 1))
}

desktop=$prefix/share/applications/frobbi.desktop
metainfo=$prefix/share/metainfo/com.zormitt.frobbi.metainfo.xml
[ -x "$prefix/bin/frobbi" ] || fail "no executable bin/frobbi"
for size in 16 32; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/frobbi.png
    if [ ! -f "$icon" ]; then
        fail "no $size pixel icon"
    elif ! cmp -s "$icon" "$icons/hicolor/${size}x${size}/apps/frobbi.png"; then
        fail "the $size pixel icon is not the one the build drew"
    fi
done

if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate"
    key() { sed -n "s/^$1=//p" "$desktop"; }
    [ -x "$prefix/bin/$(key Exec)" ] || fail "Exec=$(key Exec) is not the installed program"
    [ -f "$prefix/share/icons/hicolor/32x32/apps/$(key Icon).png" ] || fail "Icon=$(key Icon) is not installed"
    [ "$(key Categories)" = "Game;ArcadeGame;" ] || fail "Categories=$(key Categories)"
    [ "$(key Terminal)" = "false" ] || fail "Terminal=$(key Terminal)"
else
    fail "no desktop entry"
fi

if [ -f "$metainfo" ]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
    grep -q '<launchable type="desktop-id">frobbi.desktop</launchable>' "$metainfo" ||
        fail "the metainfo does not launch the installed desktop entry"
    grep -q '<release version="1.0.0"' "$metainfo" || fail "no release 1.0.0"
else
    fail "no metainfo"
fi
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "installed tree is complete and valid"
