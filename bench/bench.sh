#!/usr/bin/env bash
# The program's figures on this machine, side by side with a bare Qt 6 window (the floor), in a real
# X server of our own (Xvfb with openbox): start-up to the first frame, CPU with the idle board and
# over one 60-second game, how the countdown and the game clock keep time on the real clock, peak
# resident memory, and a click on a creature to the frame without it. A bare window draws no text,
# so start-up and memory are also set against a second floor, the lettered window: the same window
# with two lines in the faces of the splash's two families. Takes about three minutes.
# Builds the programs, then runs bench/measure.sh in the X session that the end-to-end tests start
# (tests/e2e/xsession.py), which ends with it.
# Usage: bench/bench.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-bench
"$root/scripts/install-deps.sh" test

cmake -S "$root/bench" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$root/tests/e2e/xsession.py" --workdir "$work" bash "$root/bench/measure.sh" "$build" "$work"
