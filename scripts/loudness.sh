#!/usr/bin/env bash
# The loudness table of the game's sounds: every clip at its table volume,
# written as WAV for listening, and a recording of autoplay matches measured
# whole (integrated, loudest 400 ms, peak, share of time within 1 dB of full
# scale, and loudness through a 500 Hz high-pass, a phone speaker's stand-in),
# and for each music loop how often its longest repeated stretch comes round.
#
# usage: scripts/loudness.sh [MATCHES (default 20)] [OUT_DIR (default build/loudness)]
# PRESET=release picks another build; SEED=N another run.
set -euo pipefail
cd "$(dirname "$0")/.."
matches=${1:-20}
out=${2:-build/loudness}
preset=${PRESET:-debug}
seed=${SEED:-1}
build=build/$preset

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j6 --target dunewave loudness >/dev/null
mkdir -p "$out"

echo "== clips at their table volume (one-shots: loudest 400 ms; loops: integrated)"
"$build/bench/loudness" clips "$out/clips"

echo
echo "== music loops: integrated loudness and repeats in a three-minute match"
"$build/bench/loudness" loops

echo
echo "== $matches autoplay matches, seed $seed"
"$build/bin/dunewave" --headless --level --autoplay --matches "$matches" --seed "$seed" \
  --record-audio "$out/autoplay.wav" >"$out/autoplay.jsonl"
tail -n 1 "$out/autoplay.jsonl"
"$build/bench/loudness" wav "$out/autoplay.wav"
