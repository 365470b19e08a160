#!/usr/bin/env bash
# Pictures of the client's panel with two games found on the local network, in
# English, German and French, into docs/screenshots: the program itself under a
# virtual X server, in the private network of the discovery test (a daemon of
# its own, nothing but loopback), with two games announced there by avahi's own
# publishing tool. Needs a build in build/test and scripts/install-deps.sh test.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
if [ "${1:-}" != "--inside" ]; then
  exec tests/discovery/in-private-network.sh "$root/build/avahi/root" "$0" --inside
fi

tools="$root/build/avahi/root/usr/bin"
pids=()
finish() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap finish EXIT

"$tools/avahi-publish" -s "Anna's game" _harrowtide._tcp 1234 protocol=1 >/dev/null 2>&1 &
pids+=($!)
"$tools/avahi-publish" -s "Jürgen's game" _harrowtide._tcp 1234 protocol=1 >/dev/null 2>&1 &
pids+=($!)

display=:93
Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)

for language in en de fr; do
  home=$(mktemp -d)
  mkdir -m 700 "$home/runtime"
  # The panel opens on the client's choice, as remembered from a run before.
  mkdir -p "$home/config/Harrowtide"
  printf '[game]\ntype=client\n' >"$home/config/Harrowtide/Harrowtide.conf"
  locale=C.UTF-8
  HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_RUNTIME_DIR=$home/runtime \
    LANG=$locale LANGUAGE=$language QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
    "$root/build/test/bin/harrowtide" >/dev/null 2>&1 &
  program=$!
  window=""
  for _ in $(seq 100); do
    window=$(xdotool search --sync --onlyvisible --name "Harrowtide" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.1
  done
  sleep 3 # the games are found
  target="docs/screenshots"
  [ "$language" = en ] || target="docs/screenshots/$language"
  mkdir -p "$target"
  import -window "$window" "$target/1c-game-type-games-found.png"
  kill "$program"
  wait "$program" 2>/dev/null || true
  rm -rf "$home"
done
