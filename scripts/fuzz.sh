#!/usr/bin/env bash
# Fuzzes the receiving side of the wire with libFuzzer, each target for a bounded
# time: net_wire_fuzz (the arrival splitter and the decoders) and
# match_session_fuzz (the network session of the match core, at any stage of a
# game, handling whatever arrives while our user fires, starts and chats).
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
cmake --build "$dir" --target net_wire_fuzz match_session_fuzz -j2

# Seeds: real streams. The first byte of an input marks where the stream is cut
# into arrivals; '|' is used here (an empty arrival is the wire falling quiet).
# net_wire_fuzz reads one more byte first: what the game waits for and who has
# announced framing (see its source); each stream is seeded with a few of those.
# match_session_fuzz reads the starting state first, then the cut marker, then
# the marker of our user's actions ('!' here; see its source): each stream is
# seeded at every stage, as server and as client, and in play also with a peer
# that frames and as a side that speaks only the standard texts.
seeds="$dir/seeds"
session_seeds="$dir/session-seeds"
mkdir -p "$seeds" "$session_seeds" "$dir/corpus" "$dir/session-corpus"
seed() {
  for flags in '\000' '\017' '\020' '\037' '\040'; do
    printf "|$flags%b" "$2" >"$seeds/$1-${flags#\\}"
  done
  for stage in 0 1 2 3 4 5 6 7 8; do
    extras=(0)
    [ "$stage" -ge 4 ] && extras=(0 32 64)
    for extra in "${extras[@]}"; do
      for role in 0 1; do
        setup=$((stage << 1 | role | extra))
        printf "\\$(printf %03o "$setup")|!%b" "$2" >"$session_seeds/$1-$setup"
      done
    done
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
# Our user's actions among the peer's messages: Start, a shot at cell 45, chat
# lines of the first page and beyond it.
seed actions '!\200|Info:Ready|!\055|Result:Miss|Shot:1,1|!\240hi, there|!\320AB||!\003'

"$dir/bin/net_wire_fuzz" "$dir/corpus" "$seeds" -dict=tests/net/fuzz/wire.dict \
  -max_len=12000 -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$dir/"
"$dir/bin/match_session_fuzz" "$dir/session-corpus" "$session_seeds" -dict=tests/net/fuzz/wire.dict \
  -max_len=6000 -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$dir/session-"
