#!/usr/bin/env bash
# Installs the Debian packages a build needs, only those still missing.
# Usage: scripts/install-deps.sh play|test|measure|package
set -euo pipefail

# qt6-tools-dev and qt6-l10n-tools: the translations are built with lupdate and lrelease;
# qt6-translations-l10n: Qt's own texts (the boxes' buttons) in the player's language.
# libavahi-client-dev: games announced and found on the local network (through the
# system's avahi-daemon, where one runs; the game does without).
play_packages=(cmake g++ make pkg-config qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools
               qt6-translations-l10n fonts-liberation libavahi-client-dev)
# qt6-base-private-dev: the accessibility tests switch Qt's accessibility on as a screen reader would.
# The screen-reader test plays by keys on a private desktop and listens to Orca: a virtual X
# server, a window manager, a session bus, the accessibility bus, Speech Dispatcher and Orca.
screenreader_packages=(python3 xvfb xauth xdotool openbox dbus-daemon at-spi2-core speech-dispatcher orca)
# The package test (scripts/package-test.sh) validates the metainfo and the desktop entry,
# makes and unpacks the Debian package, whose program wants Qt's translations, checks its
# manual page (man-db) and its program's hardening (binutils' readelf), and has lintian
# look at it.
package_test_packages=(appstream desktop-file-utils file dpkg-dev qt6-translations-l10n man-db binutils lintian)
# The discovery test runs an avahi-daemon in a private network namespace: its
# libraries come from apt; its program is unpacked below, never installed.
discovery_test_packages=(libavahi-core7 libdaemon0 dbus-daemon iproute2 util-linux)
test_packages=("${play_packages[@]}" libgtest-dev libbenchmark-dev clang libclang-rt-14-dev qt6-base-private-dev
               "${screenreader_packages[@]}" "${package_test_packages[@]}" "${discovery_test_packages[@]}")
# The desktop measurement: a virtual X server, a mouse driver, X event and window
# tools, and screenshots (the bench directory it builds needs Google Benchmark and
# Google Test).
measure_packages=("${play_packages[@]}" libbenchmark-dev libgtest-dev xvfb xdotool x11-utils imagemagick)
# cpack -G DEB finds the program's library dependencies with file and dpkg-shlibdeps;
# dpkg-buildflags gives the hardening flags; the package recommends Qt's translations,
# which a play build does without.
package_packages=("${play_packages[@]}" file dpkg-dev qt6-translations-l10n)

case "${1:-play}" in
  play) wanted=("${play_packages[@]}") ;;
  test) wanted=("${test_packages[@]}") ;;
  measure) wanted=("${measure_packages[@]}") ;;
  package) wanted=("${package_packages[@]}") ;;
  *) echo "usage: $0 play|test|measure|package" >&2; exit 2 ;;
esac

# avahi-daemon's and avahi-utils' programs, taken out of their packages into
# build/avahi/root for the discovery test. Installing those packages would start
# a daemon on the machine's own network and install its D-Bus activation file;
# unpacked, they run only where the test starts them.
unpack_avahi_daemon() {
  local folder version
  folder="$(cd "$(dirname "$0")/.." && pwd)/build/avahi"
  [ -x "$folder/root/usr/sbin/avahi-daemon" ] && return 0
  # The same version as the daemon's library, installed above.
  version="$(dpkg-query -W -f='${Version}' libavahi-core7)"
  local wanted_debs=("avahi-daemon=$version" "avahi-utils=$version")
  rm -rf "$folder"
  mkdir -p "$folder/debs"
  chmod 777 "$folder/debs" # apt downloads as its own unprivileged user where it can
  if ! (cd "$folder/debs" && apt-get download "${wanted_debs[@]}" >/dev/null 2>&1); then
    "${sudo_cmd[@]}" apt-get update -qq
    (cd "$folder/debs" && apt-get download "${wanted_debs[@]}" >/dev/null)
  fi
  for deb in "$folder"/debs/*.deb; do dpkg-deb -x "$deb" "$folder/root"; done
}

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ "${1:-play}" = test ] && ! unpack_avahi_daemon; then
  echo "avahi-daemon could not be unpacked: the discovery test will be skipped" >&2
fi
