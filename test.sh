#!/usr/bin/env bash
# Installs what is missing, builds the tests and runs every one of them headless.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DHARROWTIDE_BUILD_BENCH=OFF >/dev/null
cmake --build build/test -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/test --output-on-failure "$@"
