#!/usr/bin/env bash
# The headless monkey run: two simulated hours (by default) of random touches,
# drags, keys, pauses and focus losses at a fixed seed, from the main menu on,
# through the input queue (dunewave --monkey). The game fails it on an error
# line or negative coins; at the end the save must pass SQLite's integrity
# check and hold the coins and level the game holds. ctest runs twenty minutes
# (tests/app/MonkeyTest.cpp); the window's run is scripts/monkey-window.sh.
#
#   ./scripts/monkey.sh [seconds] [seed] [preset]      e.g. ./scripts/monkey.sh 7200 1 release
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-7200}"
seed="${2:-1}"
preset="${3:-release}"
./scripts/setup-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target dunewave >/dev/null
save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
start=$SECONDS
"build/$preset/bin/dunewave" --headless --monkey "$seconds" --seed "$seed" --data-dir "$save" | tee "$save/out.json"
echo "monkey: $seconds simulated s in $((SECONDS - start)) s of wall time"
python3 - "$save/save.db" "$save/out.json" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True)
out = json.load(open(sys.argv[2]))
verdict = db.execute("PRAGMA integrity_check").fetchone()[0]
value = lambda key: (db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone() or (0,))[0]
coins, level = value("Currency0"), value("Level")
print(f"monkey: save {verdict}, coins {coins}, level {level}")
sys.exit(0 if verdict == "ok" and coins == out["coins"] and level == out["level"] and coins >= 0 else 1)
PY
