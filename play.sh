#!/usr/bin/env bash
# Installs what is missing, builds an optimised game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh play
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DHARROWTIDE_BUILD_TESTS=OFF -DHARROWTIDE_BUILD_BENCH=OFF >/dev/null
cmake --build build/release -j"$(nproc)"
exec build/release/bin/harrowtide "$@"
