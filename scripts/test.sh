#!/usr/bin/env bash
# Builds the debug preset (or the one given, e.g. asan) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
./scripts/setup-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
