#!/usr/bin/env bash
# Builds the release game and starts it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target dunewave
exec ./build/release/bin/dunewave "$@"
