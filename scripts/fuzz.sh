#!/usr/bin/env bash
# Fuzzes the receiving side of the wire with libFuzzer, each target for a bounded
# time: net_wire_fuzz (the arrival splitter and the decoders) and
# window_parse_fuzz (a window in a network game handling whatever arrives).
# Usage: scripts/fuzz.sh [seconds per target]        (default 60)
# The clang build, the growing corpus and any crashing input (crash-*, leak-*,
# timeout-*) stay in build/fuzz, or in $HARROWTIDE_FUZZ_DIR when that is set.
# Replay one input: build/fuzz/bin/<target> build/fuzz/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
dir="${HARROWTIDE_FUZZ_DIR:-build/fuzz}"

scripts/install-deps.sh test
# Every library the target links is instrumented too, or the fuzzer would see no
# coverage inside them.
instrument="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
CC=clang CXX=clang++ cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHARROWTIDE_BUILD_TESTS=ON -DHARROWTIDE_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$instrument" >/dev/null
cmake --build "$dir" --target net_wire_fuzz window_parse_fuzz -j2

# Seeds: real streams. The first byte of an input marks where the stream is cut
# into arrivals; '|' is used here (an empty arrival is the wire falling quiet).
# net_wire_fuzz reads one more byte first: what the game waits for and who has
# announced framing (see its source); each stream is seeded with a few of those.
seeds="$dir/seeds"
window_seeds="$dir/window-seeds"
mkdir -p "$seeds" "$window_seeds" "$dir/corpus" "$dir/window-corpus"
seed() {
  printf '|%b' "$2" >"$window_seeds/$1"
  for flags in '\000' '\017' '\020' '\037' '\040'; do
    printf "|$flags%b" "$2" >"$seeds/$1-${flags#\\}"
  done
}
seed handshake 'Status:Connected|Status:GotitUser:Bob|User:Sir: Al, 2nd'
seed ready 'Info:Re|ady|Info:ReadyInfo:Tiebreak'
seed shots 'Shot:3,4Result:Miss|Shot:0|,9|Result:WoundShot:9,9|Result:Dead|Result:Kayuk'
seed remain 'Remain:2,3,39,3:9,|6,40,2:7,9,39,1|Message:bye'
seed chat 'Message:hi: where, exactly?|Mess|age:|ok||Message:<b|>ok</b> & ;)'
seed junk 'lo|Shot:a,bInfo:Ready|Remain:2,3,39,3:|Resu|xyz'
# Free text with what the game waits for joined to it, or split from it.
seed joined 'Message:ggShot:9,1|Message:c1Shot:7,8Message:c2||User:BobInfo:Ready|Message:ggResult:MissShot:1,2'
# A peer that frames: its announcement, the mark that ends its bare stream, framed
# messages and heartbeats; and an answer with the mark behind a bare name.
seed framed 'Info:Frames|\036Message:a\036Sh|ot:1,2\036\036|Message:x\036y\036||\036'
seed answer 'User:AnnaInfo:Frames\036Message:ggShot:9,1\036Remain:1,2,39,3\036'
# A list that never ends: held back until the cap passes it on.
entries=$(printf '1,2,39,3:%.0s' {1..20})
seed endless "Remain:$(printf "$entries|%.0s" {1..25})"

"$dir/bin/net_wire_fuzz" "$dir/corpus" "$seeds" -dict=tests/net/fuzz/wire.dict \
  -max_len=12000 -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$dir/"
# Qt and the system libraries it loads are not instrumented; their one-time
# allocations at start-up are not ours to report, and the window lives on from
# one input to the next (leaks are the sanitized test run's to find).
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}" \
"$dir/bin/window_parse_fuzz" "$dir/window-corpus" "$window_seeds" -dict=tests/net/fuzz/wire.dict \
  -detect_leaks=0 -max_len=2000 -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$dir/window-"
