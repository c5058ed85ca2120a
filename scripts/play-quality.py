#!/usr/bin/env python3
"""Play quality over many seeded autoplay matches, in parallel processes.

Runs `dunewave --headless --level --autoplay` in chunks of four matches, each
chunk with its own seed and a fresh save, spread over several processes, and
sums the per-match JSON lines into one table row per tier (a fifth win in a row
would be past the ladder's final and up a tier, so a longer chunk would mix in
harder matches): touches per rally each side, partner and
enemy reach, player wins, the longest rally, the share of matches holding a
rally over 60 game seconds, matches holding one over 120 s, and balls seen
through the net. Too long for a test; a tuning change is judged by it.

  scripts/play-quality.py --binary build/release/bin/dunewave --tiers 0 1 2 3 \
      --matches 2000 --jobs 12 --seed 1
"""

import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys
import tempfile

CHUNK = 4  # matches per process run: four wins take a ladder through its final and up a tier


def run_chunk(binary, tier, seed, matches, skill):
    save = tempfile.mkdtemp(prefix="play-quality-")
    command = [binary, "--headless", "--level", "--autoplay", "--matches", str(matches),
               "--seed", str(seed), "--tier", str(tier), "--data-dir", save]
    if skill is not None:
        command += ["--skill", str(skill)]
    done = subprocess.run(command, capture_output=True, text=True)
    shutil.rmtree(save, ignore_errors=True)
    if done.returncode != 0:
        raise RuntimeError(f"{' '.join(command)} exited {done.returncode}: {done.stderr.strip()}")
    records = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    records = [r for r in records if not r.get("summary")]
    strays = [r for r in records if r.get("enemy_tier") != tier]
    if strays:
        raise RuntimeError(f"{' '.join(command)} played match {strays[0]['match']} at tier {strays[0].get('enemy_tier')}")
    return seed, records


def summarise(records):
    total = lambda key: sum(r[key] for r in records)
    rallies = total("rallies")
    ratio = lambda a, b: a / b if b else 0.0
    longest = max((r["longest_rally_seconds"], r["_seed"], r["match"]) for r in records)
    return {
        "matches": len(records),
        "capped": sum(1 for r in records if r.get("capped")),
        "touches_per_rally_player": ratio(total("touches_player"), rallies),
        "touches_per_rally_enemy": ratio(total("touches_enemy"), rallies),
        "partner_reach_pct": 100.0 * ratio(total("partner_reached"), total("partner_runs")),
        "enemy_reach_pct": 100.0 * ratio(total("enemy_reached"), total("enemy_runs")),
        "player_win_pct": 100.0 * ratio(sum(1 for r in records if r["winner"] == "player"), len(records)),
        "longest_rally_s": longest[0],
        "longest_at": f"seed {longest[1]} match {longest[2]}",
        "matches_rally_over_60s_pct": 100.0 * ratio(
            sum(1 for r in records if r["longest_rally_seconds"] > 60.0), len(records)),
        "matches_rally_over_120s": sum(1 for r in records if r["longest_rally_seconds"] > 120.0),
        "rallies_over_30s_per_1000": 1000.0 * ratio(total("rallies_over_30_seconds"), rallies),
        "through_net": total("through_net"),
        "rallies": rallies,
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--binary", default="build/release/bin/dunewave")
    parser.add_argument("--tiers", type=int, nargs="+", default=[0, 1, 2, 3])
    parser.add_argument("--matches", type=int, default=2000, help="matches per tier")
    parser.add_argument("--seed", type=int, default=1, help="first seed; chunk i uses seed + i")
    parser.add_argument("--skill", type=float, default=None, help="autopilot skill (the runner's default if unset)")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) - 2))
    parser.add_argument("--json", action="store_true", help="print each tier's figures as one JSON line")
    args = parser.parse_args()
    if not os.access(args.binary, os.X_OK):
        sys.exit(f"no executable at {args.binary}: build the release preset first")

    chunks = []
    for tier in args.tiers:
        left, index = args.matches, 0
        while left > 0:
            n = min(CHUNK, left)
            chunks.append((tier, args.seed + index, n))
            left -= n
            index += 1
    per_tier = {tier: [] for tier in args.tiers}
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        futures = {pool.submit(run_chunk, args.binary, t, s, n, args.skill): t for t, s, n in chunks}
        for future in concurrent.futures.as_completed(futures):
            seed, records = future.result()
            for r in records:
                r["_seed"] = seed
            per_tier[futures[future]].extend(records)

    if not args.json:
        print("| tier | matches | touches/rally player | enemy | partner reach | enemy reach | player wins"
              " | longest rally | matches with a rally > 60 s | matches with a rally > 120 s"
              " | rallies > 30 s per 1000 | through_net |")
        print("|---|---|---|---|---|---|---|---|---|---|---|---|")
    for tier in args.tiers:
        s = summarise(per_tier[tier])
        if args.json:
            print(json.dumps({"tier": tier, **s}))
            continue
        print(f"| {tier} | {s['matches']} | {s['touches_per_rally_player']:.2f} | {s['touches_per_rally_enemy']:.2f}"
              f" | {s['partner_reach_pct']:.1f} % | {s['enemy_reach_pct']:.1f} % | {s['player_win_pct']:.1f} %"
              f" | {s['longest_rally_s']:.0f} s ({s['longest_at']}) | {s['matches_rally_over_60s_pct']:.2f} %"
              f" | {s['matches_rally_over_120s']} | {s['rallies_over_30s_per_1000']:.1f} | {s['through_net']} |")
        if s["capped"]:
            print(f"tier {tier}: {s['capped']} matches cut off by the safety cap", file=sys.stderr)


if __name__ == "__main__":
    main()
