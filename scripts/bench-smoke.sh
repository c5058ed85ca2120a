#!/usr/bin/env bash
# CI's benchmark smoke run: builds the release preset (the build ./scripts/play.sh
# plays) and runs every benchmark once, briefly, to show each still runs to the
# end. It fails on a benchmark that stops with an error (a capped or failed
# autoplay run among them), on a warning or error log line, and on a non-zero
# exit. The figures of a smoke run mean nothing; measure with the full runs.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

# The match and camera benches play a few matches instead of thousands with this set.
export DUNEWAVE_BENCH_SMOKE=1
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
out=build/release/bench-smoke
rm -rf "$out"
mkdir -p "$out"
failed=()
for bench in build/release/bench/*_bench; do
  name=$(basename "$bench")
  if [ "$name" = frontend_bench ]; then
    args=(--frames 30) # a program of its own, not a Google Benchmark
  else
    # 1.7's flag is in seconds: a few iterations at most of the quick ones; those with
    # a fixed iteration count run it once.
    args=(--benchmark_min_time=0.01 --benchmark_out="$out/$name.json" --benchmark_out_format=json)
  fi
  start=$SECONDS
  code=0
  "$bench" "${args[@]}" >"$out/$name.txt" 2>"$out/$name.log" || code=$?
  why=""
  if [ "$code" -ne 0 ]; then
    why="exited $code"
  elif grep -q '"error_occurred": true' "$out/$name.json" 2>/dev/null; then
    why="a benchmark stopped with an error: $(grep -o '"error_message": "[^"]*"' "$out/$name.json" | head -3 | tr '\n' ' ')"
  elif grep -qE '^\[(warning|error)\] ' "$out/$name.log"; then
    why="logged: $(grep -E '^\[(warning|error)\] ' "$out/$name.log" | head -3 | tr '\n' ' ')"
  fi
  if [ -n "$why" ]; then
    echo "FAIL $name ($((SECONDS - start)) s): $why"
    failed+=("$name")
  else
    echo "ok   $name ($((SECONDS - start)) s)"
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "bench smoke: ${#failed[@]} failed: ${failed[*]} (output in $out)" >&2
  exit 1
fi
