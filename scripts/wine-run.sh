#!/usr/bin/env bash
# Cross-builds a Windows test program with mingw-w64 and runs it under Wine in a fresh prefix.
# Usage: wine-run.sh <source root> <build folder> <name> <source files relative to the root...>
# Exit 77 (skip) only when the mingw-w64 compiler or Wine is missing; otherwise the program's own status.
set -euo pipefail

src=$1
out=$2
name=$3
shift 3
cxx=x86_64-w64-mingw32-g++-posix
wine=$(command -v wine64 || command -v wine || true)

if ! command -v "$cxx" >/dev/null || [[ -z $wine ]] || ! command -v wineserver >/dev/null; then
    echo "skipped: needs $cxx (g++-mingw-w64-x86-64) and wine" >&2
    exit 77
fi

mkdir -p "$out"
sources=()
for file in "$@"; do
    sources+=("$src/$file")
done
"$cxx" -std=c++20 -O1 -Wall -Wextra -Wpedantic -Werror -static -I"$src" -o "$out/$name.exe" "${sources[@]}" \
    -ladvapi32

export WINEPREFIX=$out/prefix-$name WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
trap 'wineserver -k 2>/dev/null || true' EXIT
# The first start builds the prefix and reports on it on stderr; the program's own output is on stdout.
if ! "$wine" "$out/$name.exe" 2>"$out/$name.log"; then
    cat "$out/$name.log" >&2
    exit 1
fi
