#!/usr/bin/env bash
# The window's monkey run: the release game in a real X window on a private
# Xvfb display, stormed for ten real minutes (by default) with X events only,
# from xdotool: clicks, drags, keys, Escape, and focus losses (the window
# unmapped and mapped again). Every 30 s the save is read from outside: coins
# never negative. At the end the game is asked to close (SIGTERM, which SDL
# turns into a quit) and must exit 0 with no error line, and the save must pass
# SQLite's integrity check. The headless run is scripts/monkey.sh.
#
#   ./scripts/monkey-window.sh [seconds] [seed] [preset]     e.g. ./scripts/monkey-window.sh 600 1 release
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
seed="${2:-1}"
preset="${3:-release}"
./scripts/setup-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target dunewave >/dev/null
game="$PWD/build/$preset/bin/dunewave"
out="$PWD/build/$preset/monkey-window"
rm -rf "$out"
mkdir -p "$out/save"
export DISPLAY="" # our own Xvfb below, never the caller's display

xvfb_pid="" game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    tail -n 15 "$out/stderr.txt" 2>/dev/null || true
    exit 1
}

Xvfb -displayfd 3 -screen 0 740x1160x24 -nolisten tcp 3>"$out/display" >"$out/xvfb.txt" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -n "$(tr -dc 0-9 <"$out/display")" ] && break
    sleep 0.1
done
export DISPLAY=":$(tr -dc 0-9 <"$out/display")"
[ "$DISPLAY" != ":" ] || fail "Xvfb did not start"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# No session bus (libdbus would fork to start one) and a dummy sound device.
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS="unix:path=$out/no-session-bus"
"$game" --window 540x960 --data-dir "$out/save" --seed "$seed" >"$out/stdout.txt" 2>"$out/stderr.txt" &
game_pid=$!
win=""
for _ in $(seq 100); do
    win="$(xdotool search --name '^Dunewave$' 2>/dev/null | head -n 1 || true)"
    [ -n "$win" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game exited before showing a window"
    sleep 0.1
done
[ -n "$win" ] || fail "no Dunewave window appeared"
eval "$(xdotool getwindowgeometry --shell "$win")" # X Y WIDTH HEIGHT

coins() {
    python3 - "$out/save/save.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(f"file:{sys.argv[1]}?mode=ro", uri=True, timeout=5)
row = db.execute("SELECT value FROM prefs WHERE key = 'Currency0'").fetchone()
print(row[0] if row else 0)
PY
}

RANDOM=$seed
keys=(Left Right Up Down w a s d space Return Tab Escape BackSpace q)
point() { echo "$((X + RANDOM % WIDTH)) $((Y + RANDOM % HEIGHT))"; }
declare -A done_=([click]=0 [drag]=0 [key]=0 [pause]=0 [focus]=0)
start=$SECONDS
next_check=30
while [ $((SECONDS - start)) -lt "$seconds" ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended during the storm after $((SECONDS - start)) s"
    roll=$((RANDOM % 100))
    if [ "$roll" -lt 40 ]; then
        xdotool mousemove $(point) click 1
        done_[click]=$((done_[click] + 1))
    elif [ "$roll" -lt 60 ]; then
        read -r x1 y1 < <(point)
        read -r x2 y2 < <(point)
        xdotool mousemove "$x1" "$y1" mousedown 1
        for step in 1 2 3 4 5 6 7 8; do
            xdotool mousemove $((x1 + (x2 - x1) * step / 8)) $((y1 + (y2 - y1) * step / 8)) sleep 0.03
        done
        xdotool mouseup 1
        done_[drag]=$((done_[drag] + 1))
    elif [ "$roll" -lt 80 ]; then
        xdotool keydown --window "$win" "${keys[RANDOM % ${#keys[@]}]}" sleep "0.$((RANDOM % 5))" keyup --window "$win" "${keys[RANDOM % ${#keys[@]}]}" || true
        done_[key]=$((done_[key] + 1))
    elif [ "$roll" -lt 85 ]; then
        xdotool key --window "$win" Escape
        done_[pause]=$((done_[pause] + 1))
    elif [ "$roll" -lt 88 ]; then
        xdotool windowunmap "$win" sleep "0.$((RANDOM % 9 + 1))" windowmap "$win" windowfocus "$win" || true
        done_[focus]=$((done_[focus] + 1))
    else
        sleep "0.$((RANDOM % 9 + 1))"
    fi
    if [ $((SECONDS - start)) -ge "$next_check" ]; then
        next_check=$((next_check + 30))
        c=$(coins)
        [ "$c" -ge 0 ] || fail "coins at $c after $((SECONDS - start)) s"
    fi
done
# Keys and buttons a random keyup missed are released before the game is asked to close.
xdotool mouseup 1 keyup --window "$win" "${keys[@]}" 2>/dev/null || true
kill -TERM "$game_pid"
code=0
wait "$game_pid" || code=$?
game_pid=""
[ "$code" -eq 0 ] || fail "the game exited $code on close"
! grep -q '^\[error\]' "$out/stderr.txt" || fail "error lines: $(grep '^\[error\]' "$out/stderr.txt" | head -3)"
verdict=$(python3 -c "import sqlite3,sys; print(sqlite3.connect('file:$out/save/save.db?mode=ro', uri=True).execute('PRAGMA integrity_check').fetchone()[0])")
[ "$verdict" = ok ] || fail "the save's integrity check says: $verdict"
c=$(coins)
[ "$c" -ge 0 ] || fail "coins at $c at the end"
echo "monkey-window: $seconds s, ${done_[click]} clicks, ${done_[drag]} drags, ${done_[key]} keys," \
     "${done_[pause]} pauses, ${done_[focus]} focus losses; exit 0, save ok, coins $c"
