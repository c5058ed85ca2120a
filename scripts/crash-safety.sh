#!/usr/bin/env bash
# Crash safety of the save: starts a headless autoplay session, kills it with
# SIGKILL at a random moment, checks the save (PRAGMA integrity_check, every
# value committed before the kill still there, the level counter and coins
# never back) and starts it again on the same save, 100 times by default.
# The harness is the test CrashSafety.KilledSessionsKeepEveryCommittedValue
# (tests/app/CrashSafetyTest.cpp); ctest runs it with 4 kills.
#
#   ./scripts/crash-safety.sh [kills] [seed] [preset]     e.g. ./scripts/crash-safety.sh 100 19 debug
set -euo pipefail
cd "$(dirname "$0")/.."
kills="${1:-100}"
seed="${2:-19}"
preset="${3:-debug}"
./scripts/setup-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target app_tests dunewave
DUNEWAVE_CRASH_KILLS="$kills" DUNEWAVE_CRASH_SEED="$seed" \
  "build/$preset/modules/tests_app/app_tests" --gtest_filter='CrashSafety.*'
