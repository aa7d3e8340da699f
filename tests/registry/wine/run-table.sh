#!/usr/bin/env bash
# Cross-builds the registry layer, GetKeyValue and the table runner for Windows and runs the table under
# Wine in a fresh prefix. Usage: run-table.sh <source root> <build folder>. Exit 77 (skip) only when the
# mingw-w64 compiler or Wine is missing.
set -euo pipefail

src=$1
out=$2
cxx=x86_64-w64-mingw32-g++-posix
wine=$(command -v wine64 || command -v wine || true)

if ! command -v "$cxx" >/dev/null || [[ -z $wine ]] || ! command -v wineserver >/dev/null; then
    echo "skipped: needs $cxx (g++-mingw-w64-x86-64) and wine" >&2
    exit 77
fi

mkdir -p "$out"
"$cxx" -std=c++20 -O1 -Wall -Wextra -Wpedantic -Werror -static -I"$src" -o "$out/getkeyvalue-table.exe" \
    "$src"/platform/registry/*.cpp "$src"/about/GetKeyValue.cpp \
    "$src"/tests/registry/GetKeyValueCases.cpp "$src"/tests/registry/wine/WineTableRunner.cpp -ladvapi32

export WINEPREFIX=$out/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
trap 'wineserver -k 2>/dev/null || true' EXIT
# The first start builds the prefix and reports on it on stderr; the runner's own output is on stdout.
if ! "$wine" "$out/getkeyvalue-table.exe" 2>"$out/wine.log"; then
    cat "$out/wine.log" >&2
    exit 1
fi
