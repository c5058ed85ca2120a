#!/usr/bin/env bash
# The soak run: 10,000 seeded autoplay matches in a row, headless, on the
# release build, with the game checking its own invariants after each match
# (--check-invariants: every match ends 3-x, the time scale is back at 1, no
# listener with automatic removal outlives a level end, no pool, listener list
# or object count grows). It also watches memory: the resident size when the
# 100th match is reported and when the last one is must be within 5 %.
# ctest runs the short form (tests/app/SoakTest.cpp, 200 matches).
#
#   ./scripts/soak.sh [matches] [seed] [preset]      e.g. ./scripts/soak.sh 10000 19 release
set -euo pipefail
cd "$(dirname "$0")/.."
matches="${1:-10000}"
seed="${2:-19}"
preset="${3:-release}"
./scripts/setup-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target dunewave >/dev/null
out="build/$preset/soak"
mkdir -p "$out"

python3 - "build/$preset/bin/dunewave" "$matches" "$seed" "$out" <<'PY'
import json, subprocess, sys, time

binary, matches, seed, out = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
early = min(100, matches)

def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0

start = time.monotonic()
with open(f"{out}/stderr.txt", "w") as errors:
    game = subprocess.Popen([binary, "--headless", "--level", "--autoplay", "--check-invariants",
                             "--matches", str(matches), "--seed", seed],
                            stdout=subprocess.PIPE, stderr=errors, text=True)
    rss_early = rss_last = 0
    seen = 0
    summary = None
    for line in game.stdout:
        record = json.loads(line)
        if record.get("summary"):
            summary = record
            continue
        seen += 1
        # Read while the game waits on the pipe: the process is still whole.
        if seen == early:
            rss_early = rss_kib(game.pid)
        if seen == matches:
            rss_last = rss_kib(game.pid)
        if seen % 1000 == 0:
            print(f"  {seen} matches, {time.monotonic() - start:.0f} s, {rss_kib(game.pid) / 1024:.1f} MB",
                  flush=True)
    code = game.wait()
wall = time.monotonic() - start
with open(f"{out}/stderr.txt") as errors:
    problems = [l.rstrip() for l in errors if l.startswith("dunewave:") or l.startswith("[error]")]
growth = (rss_last - rss_early) / rss_early * 100 if rss_early else float("nan")
print(f"soak: {seen} of {matches} matches, seed {seed}, exit {code}, wall {wall:.1f} s")
print(f"soak: resident {rss_early / 1024:.1f} MB after {early} matches, "
      f"{rss_last / 1024:.1f} MB after {matches} ({growth:+.2f} %)")
if summary:
    print(f"soak: {summary['game_seconds']:.0f} game s at {summary['speedup']:.0f}x real time, "
          f"player won {summary['player_wins']}")
failed = code != 0 or seen != matches or summary is None
for p in problems:
    print(p)
if rss_early and abs(growth) > 5.0:
    print("soak: the resident size moved more than 5 %")
    failed = True
sys.exit(1 if failed else 0)
PY
