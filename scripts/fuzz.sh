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
# into arrivals; '|' is used here.
seeds="$dir/seeds"
mkdir -p "$seeds" "$dir/corpus"
seed() { printf '%s' "$2" >"$seeds/$1"; }
seed handshake '|Status:Connected|Status:GotitUser:Bob|User:Sir: Al, 2nd'
seed ready '|Info:Re|ady|Info:ReadyInfo:Tiebreak'
seed shots '|Shot:3,4Result:Miss|Shot:0|,9|Result:WoundShot:9,9|Result:Dead|Result:Kayuk'
seed remain '|Remain:2,3,39,3:9,|6,40,2:7,9,39,1|Message:bye'
seed chat '|Message:hi: where, exactly?|Mess|age:|ok'
seed junk '|lo|Shot:a,bInfo:Ready|Remain:2,3,39,3:|Resu|xyz'
# A list that never ends: held back until the cap passes it on.
entries=$(printf '1,2,39,3:%.0s' {1..20})
seed endless "|Remain:$(printf "$entries|%.0s" {1..25})"

mkdir -p "$dir/window-corpus"
"$dir/bin/net_wire_fuzz" "$dir/corpus" "$seeds" -dict=tests/net/fuzz/wire.dict \
  -max_len=12000 -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$dir/"
# Qt and the system libraries it loads are not instrumented; their one-time
# allocations at start-up are not ours to report.
QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}" \
"$dir/bin/window_parse_fuzz" "$dir/window-corpus" "$seeds" -dict=tests/net/fuzz/wire.dict \
  -max_len=2000 -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$dir/window-"
