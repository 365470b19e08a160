#!/usr/bin/env bash
# Measures the game on a real X server (Xvfb) beside the floor program
# (bench/floor: a Qt widgets program that only opens a 672 x 475 window), in
# one run, and prints the game's figures as ratios to the floor's.
#
# Method
# - Start-up: the time from starting the process to the MapNotify of its
#   top-level window. There is no window manager, so the map request is carried
#   out at once and `xev -root -event substructure` sees the MapNotify; a reader
#   stamps each one with $EPOCHREALTIME as it arrives and passes it on through a
#   FIFO, so the script blocks on the event instead of polling. The start stamp
#   is taken just before the process is forked. One warm-up run of each, then
#   RUNS runs of each, taking turns; the median is reported.
# - Memory: VmHWM (peak resident set) from /proc/PID/status, for the floor after
#   its idle run, for the game just after opening and again after the play run.
# - CPU: utime + stime from /proc/PID/stat over SECONDS seconds of wall time,
#   as a percentage of one core (one clock tick, 10 ms, is 0.05 % of 20 s), with
#   the pointer at rest:
#     the floor idle;
#     the game (1) on the game-type panel as it opens, (2) placing ships with
#     the pointer resting over the own board, (3) playing: all ten ships placed,
#     Start pressed and shots fired until an own cell burns (seen as field1's
#     pixels changing between two screenshots), so that the fire, radar and
#     status-line timers run.
#   The game is driven with xdotool at window pixels worked out from the control
#   table (twips / 15, plus the 1-pixel frame of a drawing surface).
# Targets (reported, never fatal): mapped within 1.3 x the floor's time; peak
# memory within the floor's + 15 MiB; at most 1 % of one core while playing.
# Exits non-zero only when the measurement itself fails.
#
# Usage: bench/measure-desktop.sh
# Environment: HARROWTIDE_MEASURE_BUILD_DIR (default build/measure),
#              HARROWTIDE_MEASURE_RUNS (default 9), HARROWTIDE_MEASURE_SECONDS (default 20),
#              HARROWTIDE_MEASURE_SCREENSHOTS: a directory to keep a screenshot of each
#              state in, to check that the clicks landed.
set -euo pipefail
shopt -s inherit_errexit
export LC_ALL=C

repo=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${HARROWTIDE_MEASURE_BUILD_DIR:-$repo/build/measure}
runs=${HARROWTIDE_MEASURE_RUNS:-9}
cpu_seconds=${HARROWTIDE_MEASURE_SECONDS:-20}
screenshots=${HARROWTIDE_MEASURE_SCREENSHOTS:-}

readonly game_caption="Brovanti - Harrowtide"
readonly floor_caption="Harrowtide floor"
readonly dialog_caption="Harrowtide"

# Window pixels of what the script clicks, from the control table.
readonly begin_x=332 begin_y=266  # Command4's centre in frameType, which Form_Load puts at (236, 82)
readonly start_x=78 start_y=444   # Command5's centre
readonly field1_x=17 field1_y=113 # the own board's top-left cell: frameField1 + field1 + the frame
readonly field2_x=353 field2_y=113
readonly cell=30 board=300

die() { echo "measure-desktop: $*" >&2; exit 1; }

[[ $runs =~ ^[1-9][0-9]*$ && $cpu_seconds =~ ^[1-9][0-9]*$ ]] || die "runs and seconds must be whole numbers from 1"

work=$(mktemp -d)
started=() # every process this script starts, ended by PID on the way out
cleanup() {
    local pid
    for pid in "${started[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${started[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

"$repo/scripts/install-deps.sh" measure
if ! { cmake -S "$repo" -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DHARROWTIDE_BUILD_TESTS=OFF &&
       cmake --build "$build_dir" -j"$(nproc)" --target harrowtide harrowtide_floor; } >"$work/build.log" 2>&1; then
    tail -n 30 "$work/build.log" >&2
    die "the build failed"
fi
game_bin=$build_dir/bin/harrowtide
floor_bin=$build_dir/bin/harrowtide_floor

# --- The X server and the map watcher -------------------------------------

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
started+=($!)
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || die "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Prints "SECONDS.MICROS WINDOW" for every top-level window mapped.
stamp_maps() {
    local line stamp=""
    while IFS= read -r line; do
        if [[ $line == MapNotify* ]]; then
            stamp=$EPOCHREALTIME
        elif [ -n "$stamp" ] && [[ $line =~ window\ (0x[0-9a-f]+) ]]; then
            echo "$stamp ${BASH_REMATCH[1]}"
            stamp=""
        fi
    done
}
mkfifo "$work/xev" "$work/maps"
stdbuf -oL xev -root -event substructure >"$work/xev" 2>"$work/xev.log" &
started+=($!)
stamp_maps <"$work/xev" >"$work/maps" &
started+=($!)
exec {maps}<>"$work/maps"
sleep 1 # xev selects its events right after connecting

# --- Processes and their figures --------------------------------------------

# Starts BINARY and waits for its window CAPTION to be mapped. Sets pid, window
# and map_us (microseconds from the fork to the MapNotify).
launch() {
    local binary=$1 caption=$2 line stamp id start
    while read -r -t 0.01 -u "$maps" line; do :; done # nothing left from before
    start=$EPOCHREALTIME
    "$binary" >>"$work/$(basename "$binary").log" 2>&1 &
    pid=$!
    started+=("$pid")
    while true; do
        read -r -t 30 -u "$maps" stamp id || die "no window of $binary was mapped: $(tail -n 5 "$work/$(basename "$binary").log")"
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$caption" ] && break
    done
    window=$id
    map_us=$((${stamp/./} - ${start/./}))
}

# Ends a process started here, and forgets its PID before anyone else can get it.
finish() {
    local pid kept=()
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
    for pid in "${started[@]}"; do
        if [ "$pid" != "$1" ]; then kept+=("$pid"); fi
    done
    started=("${kept[@]}")
}

peak_kib() {
    awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"
}

# utime + stime of PID, in clock ticks.
cpu_ticks() {
    local stat fields
    stat=$(<"/proc/$1/stat")
    read -r -a fields <<<"${stat##*) }" # fields from the state on: utime is the 12th
    echo $((fields[11] + fields[12]))
}

# Percent of one core that PID used over the measuring time.
cpu_percent() {
    local pid=$1 ticks0 ticks1 start end
    ticks0=$(cpu_ticks "$pid")
    start=$EPOCHREALTIME
    sleep "$cpu_seconds"
    ticks1=$(cpu_ticks "$pid")
    end=$EPOCHREALTIME
    awk -v t=$((ticks1 - ticks0)) -v hz="$(getconf CLK_TCK)" -v us=$((${end/./} - ${start/./})) \
        'BEGIN { printf "%.2f", 100 * t / hz / (us / 1e6) }'
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# --- Driving the game --------------------------------------------------------

# Window position of the game, for the clicks.
window_origin() {
    local info
    info=$(xwininfo -id "$1")
    origin_x=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
    origin_y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
}

pointer_to() { xdotool mousemove --sync $((origin_x + $1)) $((origin_y + $2)); }
click_at() { pointer_to "$1" "$2"; xdotool click "${3:-1}"; }

# Keeps a screenshot of the game window as NAME.png, when asked to.
screenshot() {
    if [ -n "$screenshots" ]; then
        mkdir -p "$screenshots"
        import -window root -crop "672x475+$origin_x+$origin_y" "$screenshots/$1.png"
    fi
}

alive() { kill -0 "$1" 2>/dev/null || die "the game ended unexpectedly: $(tail -n 5 "$work/harrowtide.log")"; }

# Closes the message boxes the game shows (a sunk ship), with their default button.
close_dialogs() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$dialog_caption\$" 2>/dev/null); do
        xdotool windowfocus --sync "$id" key Return
        sleep 0.3
    done
}

# The fleet of tests/game/WindowDriver.h, as head column, head row, vertical
# (0 or 1) and length, in the order the chooser moves through the types.
readonly fleet=(
    "0 0 0 4" "5 0 0 3" "0 2 1 3" "2 2 0 2" "5 2 1 2" "7 2 0 2" "9 5 0 1" "2 9 0 1" "4 9 0 1" "6 9 0 1"
)

# Places the fleet: the right button turns the outline, the left one places it;
# the outline is centred on the pointer. Choosing the next type (automatic once
# one is used up) lays the outline horizontal again.
place_fleet() {
    local ship column row vertical length last_length=0 outline_vertical=0 x y
    for ship in "${fleet[@]}"; do
        read -r column row vertical length <<<"$ship"
        if [ "$length" -ne "$last_length" ]; then outline_vertical=0; fi
        last_length=$length
        if [ "$vertical" -ne "$outline_vertical" ]; then
            click_at $((field1_x + board / 2)) $((field1_y + board / 2)) 3
            outline_vertical=$vertical
        fi
        if [ "$vertical" -eq 1 ]; then
            x=$((cell * column + cell / 2)) y=$((cell * row + cell * length / 2))
        else
            x=$((cell * column + cell * length / 2)) y=$((cell * row + cell / 2))
        fi
        click_at $((field1_x + x)) $((field1_y + y))
        sleep 0.2
    done
}

# Whether the own board changes between two screenshots: a burning cell does.
own_board_animates() {
    local area="${board}x${board}+$((origin_x + field1_x))+$((origin_y + field1_y))" first second
    first=$(import -window root -crop "$area" rgb:- | md5sum)
    sleep 0.25
    second=$(import -window root -crop "$area" rgb:- | md5sum)
    [ "$first" != "$second" ]
}

# Fires at the opponent's board, cell after cell, until an own cell burns. Each
# shot waits for its explosion (1.9 s) and the computer's answer.
fire_until_burning() {
    local shot
    for shot in $(seq 0 59); do
        click_at $((field2_x + cell * (shot % 10) + cell / 2)) $((field2_y + cell * (shot / 10) + cell / 2))
        sleep 2.2
        alive "$1"
        close_dialogs
        if [ "$shot" -ge 5 ] && own_board_animates; then
            echo $((shot + 1))
            return
        fi
    done
    die "no own cell burned after 60 shots"
}

# --- Measurements ------------------------------------------------------------

echo "Start-up: 1 warm-up and $runs measured runs of each, taking turns"
: >"$work/floor-map" && : >"$work/game-map"
for run in $(seq 0 "$runs"); do
    for side in floor game; do
        if [ "$side" = floor ]; then launch "$floor_bin" "$floor_caption"; else launch "$game_bin" "$game_caption"; fi
        finish "$pid"
        if [ "$run" -gt 0 ]; then echo "$map_us" >>"$work/$side-map"; fi
    done
done
floor_map=$(median <"$work/floor-map")
game_map=$(median <"$work/game-map")
echo "  floor (us): $(tr '\n' ' ' <"$work/floor-map")"
echo "  game  (us): $(tr '\n' ' ' <"$work/game-map")"

load_before=$(cut -d' ' -f1-3 /proc/loadavg)

echo "Floor: idle for ${cpu_seconds} s"
launch "$floor_bin" "$floor_caption"
sleep 2
floor_cpu=$(cpu_percent "$pid")
floor_peak=$(peak_kib "$pid")
finish "$pid"

echo "Game: the game-type panel for ${cpu_seconds} s"
launch "$game_bin" "$game_caption"
game=$pid
window_origin "$window"
sleep 2
game_peak_open=$(peak_kib "$game")
screenshot 1-game-type
cpu_type=$(cpu_percent "$game")

echo "Game: placement for ${cpu_seconds} s"
click_at "$begin_x" "$begin_y"
sleep 0.5
pointer_to $((field1_x + board / 2)) $((field1_y + board / 2))
sleep 1
alive "$game"
screenshot 2-placement
cpu_placement=$(cpu_percent "$game")

echo "Game: placing the fleet, starting and firing"
place_fleet
click_at "$start_x" "$start_y"
sleep 0.5
shots=$(fire_until_burning "$game")
echo "Game: play (own cells burning after $shots shots) for ${cpu_seconds} s"
sleep 1
screenshot 3-play
cpu_play=$(cpu_percent "$game")
alive "$game"
game_peak=$(peak_kib "$game")
finish "$game"

load_after=$(cut -d' ' -f1-3 /proc/loadavg)

# --- The table -----------------------------------------------------------------

awk -v fm="$floor_map" -v gm="$game_map" -v fp="$floor_peak" -v gpo="$game_peak_open" -v gp="$game_peak" \
    -v fc="$floor_cpu" -v c1="$cpu_type" -v c2="$cpu_placement" -v c3="$cpu_play" -v runs="$runs" \
    -v secs="$cpu_seconds" -v lb="$load_before" -v la="$load_after" '
function ratio(game, floor) { return floor > 0 ? sprintf("%.2fx", game / floor) : "-" }
function verdict(ok) { return ok ? "met" : "MISSED" }
BEGIN {
    printf "\n%-40s %12s %12s %10s   %s\n", "", "floor", "game", "ratio", "target"
    printf "%-40s %12.1f %12.1f %10s   <= 1.3x: %s\n", "exec to mapped, median of " runs " (ms)", fm / 1000, gm / 1000,
        ratio(gm, fm), verdict(gm <= 1.3 * fm)
    printf "%-40s %12.1f %12.1f %10s   <= floor + 15 MiB: %s (+%.1f)\n", "peak resident, opened (MiB)", fp / 1024,
        gpo / 1024, ratio(gpo, fp), verdict(gpo <= fp + 15 * 1024), (gpo - fp) / 1024
    printf "%-40s %12.1f %12.1f %10s   <= floor + 15 MiB: %s (+%.1f)\n", "peak resident, after play (MiB)", fp / 1024,
        gp / 1024, ratio(gp, fp), verdict(gp <= fp + 15 * 1024), (gp - fp) / 1024
    printf "%-40s %12.2f %12.2f %10s\n", "CPU game-type panel (% of a core, " secs " s)", fc, c1, ratio(c1, fc)
    printf "%-40s %12.2f %12.2f %10s\n", "CPU placement (% of a core)", fc, c2, ratio(c2, fc)
    printf "%-40s %12.2f %12.2f %10s   <= 1%%: %s\n", "CPU play, fires burning (% of a core)", fc, c3, ratio(c3, fc),
        verdict(c3 <= 1)
    printf "\nLoad average (1, 5, 15 min) before the CPU runs: %s; after: %s\n", lb, la
}'
