#!/usr/bin/env bash
# Checks what a user gets: validates the AppStream metainfo and the desktop
# entry, builds the Debian package from an optimised build in build/package with
# Debian's hardening flags, checks its dependencies, where its files go, the
# manual page and the hardening of the program, has lintian look at it, unpacks
# it into a scratch root and runs the program from there, headless, until its
# sound module and wave files are loaded. The scratch root sits elsewhere than
# the package's /usr, so this also shows that the installed tree may move.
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
# Debian 12's validator predates the desktop entry format 1.5 and its
# SingleMainWindow key; anything else it says is a fault.
said="$(desktop-file-validate assets/desktop/org.harrowtide.Harrowtide.desktop 2>&1 || true)"
said="$(grep -v 'key "SingleMainWindow" in group "Desktop Entry", but keys extending the format should start with "X-"' <<<"$said" || true)"
[ -z "$said" ] || fail "desktop-file-validate: $said"

echo "== the package"
# The prefix /usr gives the multiarch library directory and the games directory
# that a package has. The compiler and linker take Debian's flags, hardening
# included (stack protector, fortified calls, read-only relocations bound at
# start), as a Debian build of the package would.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
  -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags" \
  -DHARROWTIDE_BUILD_TESTS=OFF -DHARROWTIDE_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" -j"$(nproc)"
rm -f "$dir"/harrowtide_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
debs=("$dir"/harrowtide_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single package: ${debs[*]}"
deb="${debs[0]}"
echo "$deb"

depends="$(dpkg-deb -f "$deb" Depends)"
recommends="$(dpkg-deb -f "$deb" Recommends)"
echo "Depends: $depends"
echo "Recommends: $recommends"
# Beyond the linked libraries: the fonts, and the packages that bring Qt's X
# platform plugin and its multimedia backends. Qt's translations are only
# recommended: the game plays without them.
for needed in fonts-liberation libqt6gui6 libqt6multimedia6; do
  grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done
grep -Eq "(^|, )qt6-translations-l10n( |,|$)" <<<"$recommends" || fail "Recommends lacks qt6-translations-l10n"
! grep -q "qt6-translations-l10n" <<<"$depends" || fail "Depends has qt6-translations-l10n, which is only recommended"

contents="$(dpkg-deb -c "$deb")"
multiarch="$(dpkg-architecture -qDEB_HOST_MULTIARCH)"
# A regular file: the listing's first column starts with "-" (a link with "l").
# A game's program lies in /usr/games, its manual page in section 6.
grep -Eq '^-.* \./usr/games/harrowtide$' <<<"$contents" || fail "no program file at usr/games/harrowtide"
! grep -q '\./usr/bin/' <<<"$contents" || fail "files under usr/bin: $(grep '\./usr/bin/' <<<"$contents")"
for file in \
  "usr/share/man/man6/harrowtide.6.gz" \
  "usr/share/doc/harrowtide/changelog.gz" \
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
program="$root/tree/usr/games/harrowtide"
appstreamcli validate-tree --no-net "$root/tree"

version="$(dpkg-deb -f "$deb" Version)"
[ "$("$program" --version | head -n 1)" = "harrowtide $version" ] || fail "--version does not begin with 'harrowtide $version'"
help="$("$program" --help)"
grep -q -- "--connect" <<<"$help" || fail "--help does not list the options"
# The catalogues are built into the program: a German desktop gets German.
LANGUAGE=de LANG=de_DE.UTF-8 "$program" --help | grep -q "Sofort auf Port 1234 warten" ||
  fail "the installed program does not speak German on a German desktop"

echo "== the manual page"
page="$root/tree/usr/share/man/man6/harrowtide.6.gz"
warnings="$(LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >/dev/null)"
[ -z "$warnings" ] || fail "man --warnings: $warnings"
text="$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null)"
# Every option --help lists, and what the page must name beyond them.
for word in $(grep -oE -- '--[a-z-]+' <<<"$help" | sort -u) \
  "1234" "Harrowtide.conf" "games.json" "LANGUAGE" "LC_ALL" "LC_MESSAGES" "LANG" \
  "XDG_CONFIG_HOME" "XDG_DATA_HOME" "QT_QPA_PLATFORM" "EXIT STATUS"; do
  grep -qF -- "$word" <<<"$text" || fail "the manual page does not name $word"
done

echo "== hardening"
# Read from the ELF: position-independent, relocations read-only and bound at
# start, the stack protector and fortified calls in the code.
headers="$(readelf -W --file-header --program-headers --dynamic "$program")"
grep -q 'Type:.*DYN' <<<"$headers" || fail "the program is not position-independent"
grep -q 'GNU_RELRO' <<<"$headers" || fail "the program has no read-only relocations"
grep -Eq '\(FLAGS(_1)?\).*(BIND_NOW|NOW)' <<<"$headers" || fail "the program's relocations are not bound at start"
symbols="$(readelf -W --dyn-syms "$program")"
grep -q '__stack_chk_fail' <<<"$symbols" || fail "the program has no stack protector"
grep -Eq '__[a-z0-9_]+_chk@' <<<"$symbols" || fail "the program has no fortified calls"
echo "PIE, RELRO, BIND_NOW, stack protector, fortified calls"

if command -v lintian >/dev/null; then
  echo "== lintian"
  lintian --fail-on error "$deb" || fail "lintian reports errors"
fi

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
