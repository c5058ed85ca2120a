#!/usr/bin/env bash
# The benchmark table: builds the release preset, runs the benchmarks in bench/
# and prints each figure beside its target. The window rows come from
# frontend_bench (the match drawn off-screen on this machine's GL, one process
# from exec); it has no main-thread CPU figure, so that row says so.
#
#   ./scripts/bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
out=build/release/bench-table
mkdir -p "$out"
b=build/release/bench
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
"$b/match_bench" --benchmark_filter=BM_AutopilotMatch --benchmark_out="$out/match.json" --benchmark_out_format=json >/dev/null 2>&1
"$b/store_bench" --benchmark_out="$out/store.json" --benchmark_out_format=json >/dev/null 2>&1
"$b/frontend_bench" --frames 600 --size 540x960 >"$out/front540.txt" 2>/dev/null
"$b/frontend_bench" --frames 300 --size 1080x1920 >"$out/front1080.txt" 2>/dev/null
python3 - "$out" <<'PY'
import json, re, sys
out = sys.argv[1]
match = json.load(open(f"{out}/match.json"))["benchmarks"][0]
store = json.load(open(f"{out}/store.json"))["benchmarks"][0]
frames_per_match = match["game_s/match"] * 60
logic_us = match["cpu_time"] * 1000 / frames_per_match  # cpu_time in ms per match
def front(name):
    text = open(f"{out}/{name}").read()
    p = re.search(r"frame .*?p50 ([\d.]+)\s+p95 ([\d.]+)\s+p99 ([\d.]+)", text)
    start = re.search(r"exec to first presented frame ms:\s+([\d.]+)", text)
    peak = re.search(r"peak resident MiB \(VmHWM\):\s+([\d.]+)", text)
    cpu = re.search(r"\(([\d.]+) CPU ms per frame\)", text)
    return [float(x) for x in p.groups()], float(start.group(1)), float(peak.group(1)), float(cpu.group(1))
f540, start540, peak540, cpu540 = front("front540.txt")
f1080, _, _, _ = front("front1080.txt")
rows = [
    ("headless match speed (x real time)", f"{match['speedup']:.0f}", ">= 5000", match["speedup"] >= 5000),
    ("logic per frame in a match (us)", f"{logic_us:.1f}", "<= 50", logic_us <= 50),
    ("one saved-settings write (us)", f"{store['cpu_time']:.1f} cpu, {store['real_time']:.1f} wall", "<= 200", store["real_time"] <= 200),
    ("exec to first frame (ms, 540x960)", f"{start540:.0f}", "<= 150", start540 <= 150),
    ("frame 540x960 p50/p95/p99 (ms)", "/".join(f"{x:.1f}" for x in f540), "p99 <= 16.7", f540[2] <= 16.7),
    ("frame 1080x1920 p50/p95/p99 (ms)", "/".join(f"{x:.1f}" for x in f1080), "p99 <= 16.7", f1080[2] <= 16.7),
    ("CPU per frame, all threads (ms, 540x960)", f"{cpu540:.1f}", "-", None),
    ("CPU per frame, main thread (ms)", "not measured", "-", None),
    ("peak resident in a match (MB, window)", f"{peak540:.0f}", "-", None),
]
print(f"{'figure':44} {'measured':24} {'target':12} result")
for name, value, target, ok in rows:
    print(f"{name:44} {value:24} {target:12} {'' if ok is None else ('met' if ok else 'missed')}")
PY
