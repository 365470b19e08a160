#!/usr/bin/env bash
# Installs the Debian packages a build needs, only those still missing.
# Usage: scripts/install-deps.sh play|test|measure|package
set -euo pipefail

# qt6-tools-dev and qt6-l10n-tools: the translations are built with lupdate and lrelease;
# qt6-translations-l10n: Qt's own texts (the boxes' buttons) in the player's language.
play_packages=(cmake g++ make qt6-base-dev qt6-multimedia-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n fonts-liberation)
# qt6-base-private-dev: the accessibility tests switch Qt's accessibility on as a screen reader would.
# The screen-reader test plays by keys on a private desktop and listens to Orca: a virtual X
# server, a window manager, a session bus, the accessibility bus, Speech Dispatcher and Orca.
screenreader_packages=(python3 xvfb xauth xdotool openbox dbus-daemon at-spi2-core speech-dispatcher orca)
# The package test (scripts/package-test.sh) validates the metainfo and the desktop entry,
# makes and unpacks the Debian package, whose program wants Qt's translations, checks its
# manual page (man-db) and its program's hardening (binutils' readelf), and has lintian
# look at it.
package_test_packages=(appstream desktop-file-utils file dpkg-dev qt6-translations-l10n man-db binutils lintian)
test_packages=("${play_packages[@]}" libgtest-dev libbenchmark-dev clang libclang-rt-14-dev qt6-base-private-dev
               "${screenreader_packages[@]}" "${package_test_packages[@]}")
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

missing=()
for package in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
