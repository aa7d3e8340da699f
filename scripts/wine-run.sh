#!/usr/bin/env bash
# Runs a Windows test program, as the windows preset builds it, under Wine in a fresh prefix.
# Usage: wine-run.sh <program.exe> <work folder>
# Exit 77 (skip) only when Wine is missing; a program that was not built fails; otherwise the program's
# own status.
set -euo pipefail

program=$1
work=$2
wine=$(command -v wine64 || command -v wine || true)

if [[ -z $wine ]] || ! command -v wineserver >/dev/null; then
    echo "skipped: needs wine" >&2
    exit 77
fi
if [[ ! -f $program ]]; then
    echo "$program is not built: build this build again (it builds the windows preset's programs)" >&2
    exit 1
fi

mkdir -p "$work"
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
trap 'wineserver -k 2>/dev/null || true' EXIT
# The first start builds the prefix and reports on it on stderr; the program's own output is on stdout.
if ! "$wine" "$program" 2>"$work/wine.log"; then
    cat "$work/wine.log" >&2
    exit 1
fi
