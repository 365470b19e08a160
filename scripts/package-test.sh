#!/usr/bin/env bash
# Checks what a user gets: validates the AppStream metainfo and the desktop
# entry, builds the Debian package from an optimised build in build/package,
# checks its dependencies and where its files go, unpacks it into a scratch root
# and runs the program from there, headless, until its sound module and wave
# files are loaded. The scratch root sits elsewhere than the package's /usr, so
# this also shows that the installed tree may move.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build/package

scripts/install-deps.sh test

fail() {
  echo "package test: $*" >&2
  exit 1
}

echo "== metainfo and desktop entry"
appstreamcli validate --no-net assets/desktop/org.harrowtide.Harrowtide.metainfo.xml
desktop-file-validate assets/desktop/org.harrowtide.Harrowtide.desktop

echo "== the package"
# The prefix /usr gives the multiarch library directory that a package has.
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DHARROWTIDE_BUILD_TESTS=OFF -DHARROWTIDE_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j"$(nproc)"
rm -f "$dir"/harrowtide_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
debs=("$dir"/harrowtide_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single package: ${debs[*]}"
deb="${debs[0]}"
echo "$deb"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
# Beyond the linked libraries: the fonts, Qt's translations, and the packages
# that bring Qt's X platform plugin and its multimedia backends.
for needed in fonts-liberation qt6-translations-l10n libqt6gui6 libqt6multimedia6; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done

contents="$(dpkg-deb -c "$deb")"
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
# A regular file: the listing's first column starts with "-" (a link with "l").
grep -Eq '^-.* \./usr/bin/harrowtide$' <<<"$contents" || fail "no program file at usr/bin/harrowtide"
for file in \
  "usr/share/harrowtide/bang.wav" "usr/share/harrowtide/miss.wav" \
  "usr/share/harrowtide/sunk.wav" "usr/share/harrowtide/slap.wav" \
  "usr/lib/$multiarch/harrowtide/harrowtide_sound.so" \
  "usr/share/metainfo/org.harrowtide.Harrowtide.metainfo.xml" \
  "usr/share/applications/org.harrowtide.Harrowtide.desktop" \
  "usr/share/icons/hicolor/48x48/apps/harrowtide.png" \
  "usr/share/icons/hicolor/256x256/apps/harrowtide.png" \
  "usr/share/doc/harrowtide/copyright"; do
  grep -Eq "^-.* \./$file\$" <<<"$contents" || fail "no $file in the package"
done
! grep -q 'libexec' <<<"$contents" || fail "files under libexec: $(grep libexec <<<"$contents")"

echo "== the program, unpacked into a scratch root"
root="$(mktemp -d)"
pid=""
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$root"
}
trap cleanup EXIT
dpkg -x "$deb" "$root/tree"
program="$root/tree/usr/bin/harrowtide"
appstreamcli validate-tree --no-net "$root/tree"

version="$(dpkg-deb -f "$deb" Version)"
"$program" --version | grep -q "$version" || fail "--version does not say $version"
"$program" --help | grep -q -- "--connect" || fail "--help does not list the options"
# The catalogues are built into the program: a German desktop gets German.
LANGUAGE=de LANG=de_DE.UTF-8 "$program" --help | grep -q "Sofort auf Port 1234" ||
  fail "the installed program does not speak German on a German desktop"

# Nothing of the user's: its own home, settings and runtime directory.
mkdir -p "$root/home" "$root/config" "$root/runtime"
chmod 700 "$root/runtime"
HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_RUNTIME_DIR="$root/runtime" \
  QT_QPA_PLATFORM=offscreen HARROWTIDE_TIMELINE=1 "$program" 2>"$root/stderr" &
pid=$!
for _ in $(seq 200); do # 20 s at most
  grep -q "sound loaded" "$root/stderr" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
loaded=no
grep -q "sound loaded" "$root/stderr" && loaded=yes
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=""
# "No sound" is the program's own word for a module it could not load or a wave
# file it could not read; a machine without an audio device says otherwise
# ("No audio device detected"), and is no fault of the package.
if [ "$loaded" != yes ] || grep -q "No sound" "$root/stderr"; then
  cat "$root/stderr" >&2
  [ "$loaded" = yes ] || fail "the installed program never loaded its sounds"
  fail "the installed program misses its sound module or wave files"
fi
if grep -q "No audio device" "$root/stderr"; then
  echo "(no audio device here: the sounds are loaded, not heard)"
fi
echo "package test: passed"
