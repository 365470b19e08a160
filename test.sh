#!/usr/bin/env bash
# Installs what is missing, builds the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every one of them headless; then builds
# the Debian package and runs the program installed from it; then fuzzes the
# receiving side of the wire for a bounded time.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DHARROWTIDE_SANITIZE=ON -DHARROWTIDE_BUILD_BENCH=OFF >/dev/null
cmake --build build/test -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Nothing under test reaches the machine's system bus, and so its discovery
# service: the discovery test brings a bus and a daemon of its own, in a private
# network that has only its loopback.
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$PWD/build/test/no-system-bus"
ctest --test-dir build/test --output-on-failure "$@"
scripts/package-test.sh
scripts/fuzz.sh "${HARROWTIDE_FUZZ_SECONDS:-30}"
