#!/usr/bin/env bash
# Measures the game on a real X server (Xvfb) beside two floor programs, in one
# run, and prints the game's figures as ratios to both floors:
#   the bare floor   bench/floor: a Qt widgets program that only opens a 672 x 475 window;
#   the text floor   the same window with one line of text in the game's bold dialog
#                    face (Liberation Sans), since every program with text pays for
#                    fontconfig and the font engine. The targets are set against it.
#
# Method
# - Start-up: the time from starting the process to the MapNotify of its
#   top-level window. There is no window manager, so the map request is carried
#   out at once and `xev -root -event substructure` sees the MapNotify; a reader
#   stamps each one with $EPOCHREALTIME as it arrives and passes it on through a
#   FIFO, so the script blocks on the event instead of polling. The start stamp
#   is taken just before the process is forked. One warm-up run of each, then
#   RUNS runs of each, taking turns; the median is reported.
# - Memory: VmHWM (peak resident set) from /proc/PID/status, for each floor after
#   its idle run, for the game just after opening and at the end of a whole game
#   against the computer (read while the last box is open, before the program ends).
# - CPU: utime + stime from /proc/PID/stat over SECONDS seconds of wall time,
#   as a percentage of one core (one clock tick, 10 ms, is 0.05 % of 20 s), with
#   the pointer at rest:
#     each floor idle, and the text floor with its line blinking ten times a
#     second, as the status line does in play: what one change on the screen
#     every 100 ms costs a Qt program on this machine;
#     the game (1) on the game-type panel as it opens, (2) placing ships with
#     the pointer resting over the own board, (3) playing: all ten ships placed,
#     Start pressed and shots fired until an own cell burns (seen as ownBoard's
#     pixels changing between two screenshots), so that the fire, radar and
#     status-line timers run.
#   The game is driven with xdotool at window pixels worked out from the window's
#   form (plus the 1-pixel frame of a drawing surface). After the
#   CPU runs it fires at every cell in turn until the game is over.
# - Start-up timeline (with HARROWTIDE_MEASURE_TIMELINE=1): RUNS more runs of the
#   game with HARROWTIDE_TIMELINE set, printing when each step of its start ended
#   (the game's own marks), in milliseconds from the fork, beside the MapNotify;
#   the median of each.
# Targets (reported, never fatal): mapped within 1.2 x the text floor's time; peak
# memory after a whole game within the text floor's + 8 MiB; at most 0.3 % of one
# core while playing. Exits non-zero only when the measurement itself fails.
#
# Usage: bench/measure-desktop.sh
# Environment: HARROWTIDE_MEASURE_BUILD_DIR (default build/measure),
#              HARROWTIDE_MEASURE_RUNS (default 9), HARROWTIDE_MEASURE_SECONDS (default 20),
#              HARROWTIDE_MEASURE_SCREENSHOTS: a directory to keep a screenshot of each
#              state in, to check that the clicks landed,
#              HARROWTIDE_MEASURE_TIMELINE: 1 to print the start-up timeline,
#              HARROWTIDE_MEASURE_SMAPS: a directory to keep /proc/PID/smaps in, of
#              each floor idle and of the game opened and at its last box, to see
#              where the memory goes.
set -euo pipefail
shopt -s inherit_errexit
export LC_ALL=C

repo=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${HARROWTIDE_MEASURE_BUILD_DIR:-$repo/build/measure}
runs=${HARROWTIDE_MEASURE_RUNS:-9}
cpu_seconds=${HARROWTIDE_MEASURE_SECONDS:-20}
screenshots=${HARROWTIDE_MEASURE_SCREENSHOTS:-}
timeline=${HARROWTIDE_MEASURE_TIMELINE:-}
smaps=${HARROWTIDE_MEASURE_SMAPS:-}

readonly game_caption="Brovanti - Harrowtide"
readonly floor_caption="Harrowtide floor"
readonly dialog_caption="Harrowtide"

# Window pixels of what the script clicks, from the window's form.
readonly begin_x=332 begin_y=266  # beginButton's centre in gameTypePanel, which layOutStart puts at (236, 82)
readonly start_x=78 start_y=444   # startButton's centre
readonly own_board_x=17 own_board_y=113 # the own board's top-left cell: ownBoardPanel + ownBoard + the frame
readonly opponent_board_x=353 opponent_board_y=113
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

# Starts SIDE (floor, text-floor, blinking-floor or game) and waits for its window to be mapped.
# Sets pid, window, start (the fork's $EPOCHREALTIME) and map_us (microseconds
# from the fork to the MapNotify).
launch() {
    local side=$1 line stamp id caption command
    case $side in
        floor) command=("$floor_bin") caption=$floor_caption ;;
        text-floor) command=("$floor_bin" --text) caption=$floor_caption ;;
        blinking-floor) command=("$floor_bin" --text --blink) caption=$floor_caption ;;
        game) command=("$game_bin") caption=$game_caption ;;
    esac
    while read -r -t 0.01 -u "$maps" line; do :; done # nothing left from before
    start=$EPOCHREALTIME
    "${command[@]}" >>"$work/$side.log" 2>&1 &
    pid=$!
    started+=("$pid")
    while true; do
        read -r -t 30 -u "$maps" stamp id || die "no window of the $side was mapped: $(tail -n 5 "$work/$side.log")"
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

# Keeps PID's memory map as NAME.smaps, when asked to.
keep_smaps() {
    if [ -n "$smaps" ]; then
        mkdir -p "$smaps"
        cp "/proc/$1/smaps" "$smaps/$2.smaps"
    fi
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

alive() { kill -0 "$1" 2>/dev/null || die "the game ended unexpectedly: $(tail -n 5 "$work/game.log")"; }

open_dialogs() { xdotool search --onlyvisible --name "^$dialog_caption\$" 2>/dev/null || true; }

# Closes the message boxes the game PID shows (a sunk ship, the end of the game,
# the question of another game) with Escape: OK, or No to another game. The game's
# peak memory is written to game-peak first: the boxes at the end of a game are the
# last moments before the program ends.
close_dialogs() {
    local id
    for id in $(open_dialogs); do
        peak_kib "$1" >"$work/game-peak"
        keep_smaps "$1" game-end
        xdotool windowfocus --sync "$id" key Escape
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
            click_at $((own_board_x + board / 2)) $((own_board_y + board / 2)) 3
            outline_vertical=$vertical
        fi
        if [ "$vertical" -eq 1 ]; then
            x=$((cell * column + cell / 2)) y=$((cell * row + cell * length / 2))
        else
            x=$((cell * column + cell * length / 2)) y=$((cell * row + cell / 2))
        fi
        click_at $((own_board_x + x)) $((own_board_y + y))
        sleep 0.2
    done
}

# A checksum of the pixels in a square of the window.
pixels_at() { import -window root -crop "$3x$3+$((origin_x + $1))+$((origin_y + $2))" rgb:- | md5sum; }

# Whether the own board changes between two screenshots: a burning cell does.
own_board_animates() {
    local first second
    first=$(pixels_at "$own_board_x" "$own_board_y" "$board")
    sleep 0.25
    second=$(pixels_at "$own_board_x" "$own_board_y" "$board")
    [ "$first" != "$second" ]
}

# Fires at cell SHOT (0 to 99, row by row) of the opponent's board and waits
# until the shot is over: the cell shows a new picture that holds still (the
# explosion takes 1.9 s, the splash 0.4 s), or a box opened.
fire() {
    local x=$((opponent_board_x + cell * ($1 % 10))) y=$((opponent_board_y + cell * ($1 / 10))) before last now
    before=$(pixels_at "$x" "$y" "$cell")
    last=$before
    click_at $((x + cell / 2)) $((y + cell / 2))
    for _ in $(seq 40); do
        sleep 0.1
        now=$(pixels_at "$x" "$y" "$cell")
        if [ "$now" != "$before" ] && [ "$now" = "$last" ]; then break; fi
        if [ -n "$(open_dialogs)" ]; then sleep 0.3; break; fi
        last=$now
    done
}

# Fires cell after cell until an own cell burns; prints the number of shots.
fire_until_burning() {
    local shot
    for shot in $(seq 0 59); do
        fire "$shot"
        alive "$1"
        close_dialogs "$1"
        if [ "$shot" -ge 5 ] && own_board_animates; then
            echo $((shot + 1))
            return
        fi
    done
    die "no own cell burned after 60 shots"
}

# Fires at the cells from FIRST on until the game is over and the program has
# ended; prints the number of shots. game-peak then holds the peak at the last box.
fire_until_over() {
    local pid=$1 shot
    for shot in $(seq "$2" 99); do
        fire "$shot"
        close_dialogs "$pid"
        sleep 0.2
        if ! kill -0 "$pid" 2>/dev/null; then
            echo $((shot + 1))
            return
        fi
    done
    die "the game was not over after 100 shots"
}

# --- Measurements ------------------------------------------------------------

readonly sides=(floor text-floor game)

echo "Start-up: 1 warm-up and $runs measured runs of each, taking turns"
for side in "${sides[@]}"; do : >"$work/$side-map"; done
for run in $(seq 0 "$runs"); do
    for side in "${sides[@]}"; do
        launch "$side"
        finish "$pid"
        if [ "$run" -gt 0 ]; then echo "$map_us" >>"$work/$side-map"; fi
    done
done
declare -A map
for side in "${sides[@]}"; do
    map[$side]=$(median <"$work/$side-map")
    printf '  %-10s (us): %s\n' "$side" "$(tr '\n' ' ' <"$work/$side-map")"
done

if [ -n "$timeline" ]; then
    echo "Start-up timeline of the game: milliseconds from the fork, median of $runs runs"
    : >"$work/timeline"
    for run in $(seq "$runs"); do
        : >"$work/game.log"
        HARROWTIDE_TIMELINE=1 launch game
        sleep 1 # the marks after the first frame
        finish "$pid"
        awk -v start="${start/./}" -v mapped="$map_us" '
            $1 == "timeline" { $2 = $2 - start; print }
            END { print "timeline", mapped, "window mapped (MapNotify)" }' "$work/game.log" >>"$work/timeline"
    done
    # Each mark's median, in the order of the marks' medians.
    awk '{ what = $3; for (i = 4; i <= NF; i++) what = what " " $i; print what "\t" $2 }' "$work/timeline" |
        sort -t $'\t' -k1,1 -k2,2n |
        awk -F '\t' '
            function flush() { if (n) printf "%10.1f  %s\n", v[int((n + 1) / 2)] / 1000, what }
            $1 != what { flush(); what = $1; n = 0 }
            { v[++n] = $2 }
            END { flush() }' |
        sort -n
fi

load_before=$(cut -d' ' -f1-3 /proc/loadavg)

declare -A idle_cpu idle_peak
for side in floor text-floor; do
    echo "The $side: idle for ${cpu_seconds} s"
    launch "$side"
    sleep 2
    idle_cpu[$side]=$(cpu_percent "$pid")
    idle_peak[$side]=$(peak_kib "$pid")
    keep_smaps "$pid" "$side"
    finish "$pid"
done
echo "The text floor, its line blinking, for ${cpu_seconds} s"
launch blinking-floor
sleep 2
blink_cpu=$(cpu_percent "$pid")
finish "$pid"

echo "Game: the game-type panel for ${cpu_seconds} s"
launch game
game=$pid
window_origin "$window"
sleep 2
game_peak_open=$(peak_kib "$game")
keep_smaps "$game" game-opened
screenshot 1-game-type
cpu_type=$(cpu_percent "$game")

echo "Game: placement for ${cpu_seconds} s"
click_at "$begin_x" "$begin_y"
sleep 0.5
pointer_to $((own_board_x + board / 2)) $((own_board_y + board / 2))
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
load_after=$(cut -d' ' -f1-3 /proc/loadavg)

echo "Game: firing on until the game is over"
shots=$(fire_until_over "$game" "$shots")
game_peak=$(<"$work/game-peak")
echo "  over after $shots shots"
finish "$game"

# --- The table -----------------------------------------------------------------

awk -v fm="${map[floor]}" -v tm="${map[text-floor]}" -v gm="${map[game]}" \
    -v fp="${idle_peak[floor]}" -v tp="${idle_peak[text-floor]}" -v gpo="$game_peak_open" -v gp="$game_peak" \
    -v fc="${idle_cpu[floor]}" -v tc="${idle_cpu[text-floor]}" -v bc="$blink_cpu" \
    -v c1="$cpu_type" -v c2="$cpu_placement" -v c3="$cpu_play" \
    -v runs="$runs" -v secs="$cpu_seconds" -v lb="$load_before" -v la="$load_after" '
function ratio(game, floor) { return floor > 0 ? sprintf("%.2fx", game / floor) : "-" }
function more(game, floor) { return sprintf("%+.1f", (game - floor) / 1024) }
function verdict(ok) { return ok ? "met" : "MISSED" }
function row(name, f, t, g, vf, vt, target) {
    printf "%-44s %10s %10s %10s %10s %10s   %s\n", name, f, t, g, vf, vt, target
}
BEGIN {
    row("", "floor", "text floor", "game", "vs floor", "vs text", "target (against the text floor)")
    row("exec to mapped, median of " runs " (ms)", sprintf("%.1f", fm / 1000), sprintf("%.1f", tm / 1000),
        sprintf("%.1f", gm / 1000), ratio(gm, fm), ratio(gm, tm), "<= 1.2x: " verdict(gm <= 1.2 * tm))
    row("peak resident, opened (MiB)", sprintf("%.1f", fp / 1024), sprintf("%.1f", tp / 1024),
        sprintf("%.1f", gpo / 1024), more(gpo, fp), more(gpo, tp), "")
    row("peak resident, after a whole game (MiB)", sprintf("%.1f", fp / 1024), sprintf("%.1f", tp / 1024),
        sprintf("%.1f", gp / 1024), more(gp, fp), more(gp, tp), "<= +8 MiB: " verdict(gp <= tp + 8 * 1024))
    row("CPU, game-type panel (% of a core, " secs " s)", fc, tc, c1, "", "", "")
    row("CPU, placement (% of a core)", fc, tc, c2, "", "", "")
    row("CPU, play, fires burning (% of a core)", fc, tc, c3, "", "", "<= 0.3 %: " verdict(c3 <= 0.3))
    row("CPU, the text floor blinking its line (% of a core)", "", bc, "", "", "", "the least for a change every 100 ms")
    printf "\nLoad average (1, 5, 15 min) before the CPU runs: %s; after: %s\n", lb, la
}'
