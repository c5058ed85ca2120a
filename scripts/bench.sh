#!/usr/bin/env bash
# The benchmark table: builds the release preset, runs the benchmarks in bench/
# and prints each figure beside its target. Give the machine to it: the figures
# are wall and CPU times, and other work running at the same time skews them.
#
#   ./scripts/bench.sh
#
# The window rows (exec to first frame, frame times at two sizes, CPU per frame,
# peak resident memory) come from one program run once per size:
#   WINDOW_BENCH       the program (default: build/release/bench/frontend_bench, the
#                      match drawn off-screen on this machine's GL, one process from exec)
#   WINDOW_BENCH_ARGS  its arguments besides the size (default: --frames 600)
# It is run as `$WINDOW_BENCH $WINDOW_BENCH_ARGS --size WxH` and must print, in any
# order (frontend_bench's lines; the numbers are what is read):
#   frame ... ms: p50 A  p95 B  p99 C
#   exec to first presented frame ms: N
#   peak resident MiB (VmHWM): N
#   (N CPU ms per frame)                  all threads
#   main thread CPU ms per frame: N       optional; without it the row says "not measured"
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release >/dev/null
out=build/release/bench-table
mkdir -p "$out"
b=build/release/bench
window_bench="${WINDOW_BENCH:-$b/frontend_bench}"
read -r -a window_args <<<"${WINDOW_BENCH_ARGS:---frames 600}"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# Runs one step, its output kept in $out/<name>.txt and .log; a failure says which and shows why.
step() {
  local name=$1
  shift
  if ! "$@" >"$out/$name.txt" 2>"$out/$name.log"; then
    echo "bench: $name failed ($*):" >&2
    tail -n 20 "$out/$name.log" >&2
    exit 1
  fi
}
step match "$b/match_bench" --benchmark_filter=BM_AutopilotMatch --benchmark_out="$out/match.json" --benchmark_out_format=json
step store "$b/store_bench" --benchmark_out="$out/store.json" --benchmark_out_format=json
step window540 "$window_bench" "${window_args[@]}" --size 540x960
step window1080 "$window_bench" "${window_args[@]}" --size 1080x1920
python3 - "$out" <<'PY'
import json, re, sys
out = sys.argv[1]
match = json.load(open(f"{out}/match.json"))["benchmarks"][0]
store = json.load(open(f"{out}/store.json"))["benchmarks"][0]
frames_per_match = match["game_s/match"] * 60
logic_us = match["cpu_time"] * 1000 / frames_per_match  # cpu_time in ms per match
def window(name):
    text = open(f"{out}/{name}.txt").read()
    def find(pattern, what):
        m = re.search(pattern, text)
        if not m:
            sys.exit(f"bench: the window bench's output ({out}/{name}.txt) has no {what} line")
        return m
    p = find(r"frame .*?p50 ([\d.]+)\s+p95 ([\d.]+)\s+p99 ([\d.]+)", "frame time")
    start = find(r"exec to first presented frame ms:\s+([\d.]+)", "first frame")
    peak = find(r"peak resident MiB \(VmHWM\):\s+([\d.]+)", "peak resident")
    cpu = find(r"\(([\d.]+) CPU ms per frame\)", "CPU per frame")
    main = re.search(r"main thread CPU ms per frame:\s+([\d.]+)", text)
    return ([float(x) for x in p.groups()], float(start.group(1)), float(peak.group(1)), float(cpu.group(1)),
            float(main.group(1)) if main else None)
f540, start540, peak540, cpu540, main540 = window("window540")
f1080, _, _, _, _ = window("window1080")
rows = [
    ("headless match speed (x real time)", f"{match['speedup']:.0f}", ">= 5000", match["speedup"] >= 5000),
    ("logic per frame in a match (us)", f"{logic_us:.1f}", "<= 50", logic_us <= 50),
    ("one saved-settings write (us)", f"{store['cpu_time']:.1f} cpu, {store['real_time']:.1f} wall", "<= 200", store["real_time"] <= 200),
    ("exec to first frame (ms, 540x960)", f"{start540:.0f}", "<= 150", start540 <= 150),
    ("frame 540x960 p50/p95/p99 (ms)", "/".join(f"{x:.1f}" for x in f540), "p99 <= 16.7", f540[2] <= 16.7),
    ("frame 1080x1920 p50/p95/p99 (ms)", "/".join(f"{x:.1f}" for x in f1080), "p99 <= 16.7", f1080[2] <= 16.7),
    ("CPU per frame, all threads (ms, 540x960)", f"{cpu540:.1f}", "-", None),
    ("CPU per frame, main thread (ms, 540x960)", "not measured" if main540 is None else f"{main540:.1f}", "-", None),
    ("peak resident in a match (MB, window)", f"{peak540:.0f}", "-", None),
]
print(f"{'figure':44} {'measured':24} {'target':12} result")
for name, value, target, ok in rows:
    print(f"{name:44} {value:24} {target:12} {'' if ok is None else ('met' if ok else 'missed')}")
PY
