#!/usr/bin/env bash
# The benchmark's measurements, on the display of the X session that bench/bench.sh gives them (Xvfb
# with openbox, from tests/e2e/xsession.py). Prints one figure a line.
# Usage: measure.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
game=$build/frobbi/app/frobbi
bare=$build/bare_window
probe=$build/frame_probe
harness=$build/timer_harness

ours=() # every process this script started, ended by its id
cleanup() {
    for pid in "${ours[@]}"; do
        kill -KILL "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

export QT_QPA_PLATFORM=xcb
export FROBBI_REGISTRY=$work/none.reg

# CPU time of a process so far, in nanoseconds, over all its threads.
cpu_ns() {
    cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ sum += $1 } END { printf "%d\n", sum }'
}
# Milliseconds of CPU that a process used over the next $2 seconds.
cpu_ms_over() {
    local before after
    before=$(cpu_ns "$1")
    sleep "$2"
    after=$(cpu_ns "$1")
    awk -v a="$before" -v b="$after" 'BEGIN { printf "%.1f\n", (b - a) / 1e6 }'
}
peak_rss_mib() {
    awk '/^VmHWM:/ { printf "%.1f\n", $2 / 1024 }' /proc/"$1"/status
}
median() {
    sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}
# Starts a program in the background; its id is in $pid.
start() {
    "$@" >>"$work/programs.log" 2>&1 &
    pid=$!
    ours+=("$pid")
}
stop() {
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# One figure a line: what, value, unit, and the comparison where there is one.
line() {
    printf '%-52s %10s %-8s %s\n' "$1" "$2" "$3" "$4"
}
# "(xRATIO WHAT: FLOOR)"; a floor of 0 gives no ratio.
ratio() {
    awk -v v="$1" -v f="$2" -v what="$3" 'BEGIN {
        if (f + 0 == 0) printf "(%s: %s, no ratio)\n", what, f; else printf "(x%.2f %s: %s)\n", v / f, what, f }'
}
share() {
    awk -v ms="$1" -v s="$2" 'BEGIN { printf "%.3f%% of a core", ms / (s * 10) }'
}

echo "Measuring; about three minutes..." >&2

# Start-up: a warm-up run each, then five each, alternating.
first_frame() { # NAME PROGRAM [ARG...]: one start-up's milliseconds, to $work/startup-NAME
    local name=$1
    shift
    "$probe" first-frame 1000 "$@" >>"$work/startup-$name" 2>>"$work/programs.log"
}
for run in warm-up 1 2 3 4 5; do
    first_frame game "$game"
    first_frame bare "$bare"
    first_frame lettered "$bare" --lettered
    if [[ $run == warm-up ]]; then
        rm -f "$work"/startup-*
    fi
done
startup_game=$(median <"$work/startup-game")
startup_bare=$(median <"$work/startup-bare")
startup_lettered=$(median <"$work/startup-lettered")

# The bare window: idle, clicked, its peak memory.
start "$bare"
sleep 1
idle_bare=$(cpu_ms_over "$pid" 10)
read -r click_bare_min click_bare click_bare_max < <("$probe" click-window "$pid" 9)
rss_bare=$(peak_rss_mib "$pid")
stop "$pid"

# The lettered window: its peak memory once its text is drawn.
start "$bare" --lettered
sleep 2
rss_lettered=$(peak_rss_mib "$pid")
stop "$pid"
grep -h '^bare_window: no face' "$work/programs.log" >&2 || true

# The game: the splash hands over to the idle board, then "Nuovo gioco" from the keyboard; nine hits
# (one short of a level-up, so the game lasts its 60 s) while the game's CPU is measured.
start "$game"
sleep 4
idle_game=$(cpu_ms_over "$pid" 10)
xdotool key --clearmodifiers alt+f
sleep 0.3
xdotool key --clearmodifiers Return
sleep 4.6
"$probe" click-colour "$pid" 9 800000 >"$work/clicks-game" &
clicker=$!
ours+=($clicker)
playing_game=$(cpu_ms_over "$pid" 60)
wait "$clicker" || { echo "no creature could be clicked: did the game start?" >&2; exit 1; }
read -r click_game_min click_game click_game_max <"$work/clicks-game"
sleep 2
rss_game=$(peak_rss_mib "$pid")
stop "$pid"

# The real clock's timekeeping, from the logging harness.
"$harness" >"$work/timers" 2>>"$work/programs.log"
value() { sed -n "s/^$1=//p" "$work/timers"; }

echo
line "start-up to the first frame of the splash" "$startup_game" ms \
    "$(ratio "$startup_game" "$startup_bare" "bare window") $(ratio "$startup_game" "$startup_lettered" "lettered window")"
line "CPU, idle board over 10 s" "$idle_game" "ms CPU" \
    "$(ratio "$idle_game" "$idle_bare" "bare window idle 10 s") $(share "$idle_game" 10)"
idle_bare_60=$(awk -v ms="$idle_bare" 'BEGIN { printf "%.1f", ms * 6 }')
line "CPU, one 60-second game (9 hits)" "$playing_game" "ms CPU" \
    "$(ratio "$playing_game" "$idle_bare_60" "bare window idle, scaled to 60 s") $(share "$playing_game" 60)"
for timer in countdown clock; do
    total=$(value ${timer}_ms)
    nominal=$(value ${timer}_nominal_ms)
    ticks=$(value ${timer}_ticks)
    drift=$(awk -v t="$total" -v n="$nominal" 'BEGIN { printf "%+.2f", t - n }')
    line "$timer: $ticks ticks against $nominal ms, drift" "$drift" ms "$(awk -v t="$total" -v n="$nominal" 'BEGIN { printf "(x%.5f of nominal)", t / n }')"
    line "$timer: worst single tick off its interval" "$(value ${timer}_worst_ms)" ms ""
done
line "peak resident memory (after the game)" "$rss_game" MiB \
    "$(ratio "$rss_game" "$rss_bare" "bare window") $(ratio "$rss_game" "$rss_lettered" "lettered window")"
line "click on a creature to the frame without it" "$click_game" ms \
    "$(ratio "$click_game" "$click_bare" "bare window's click to frame") median of 9, $click_game_min-$click_game_max"

# "&System Info..." over a whole machine's registry export (250 MB of UTF-16, the tool's key near its
# end), generated in the scratch folder: one press against the time to read the file once (the floor),
# and its peak memory above the idle game with the About window open.
"$build/sysinfo_export" "$work" >"$work/export" 2>>"$work/programs.log"
figure() { sed -n "s/^$1=//p" "$work/export"; }
line "export read once (floor), $(figure path_mb) MB UTF-16" "$(figure path_floor_ms)" ms ""
line "System Info, PATH near the end (one lookup)" "$(figure path_ms)" ms \
    "$(ratio "$(figure path_ms)" "$(figure path_floor_ms)" "the floor")"
line "System Info, PATH absent, MSINFO near the end" "$(figure folder_ms)" ms \
    "$(ratio "$(figure folder_ms)" "$(figure folder_floor_ms)" "the floor") two lookups and the file test"
line "System Info, peak memory above the idle game" "$(figure path_peak_above_idle_mib)" MiB \
    "(PATH absent: $(figure folder_peak_above_idle_mib) MiB; idle game $(figure idle_mib) MiB)"
line "System Info, 40,000 keys and 40,000 deletions" "$(figure deletions_ms)" ms \
    "($(figure deletions_mb) MB, read once in $(figure deletions_floor_ms) ms)"
line "System Info, the tool's key alone (starting the tool)" "$(figure small_ms)" ms ""
rm -f "$work"/export-*.reg
