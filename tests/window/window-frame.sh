#!/usr/bin/env bash
# The game's window shows its frame: runs the real game in an X window under a
# private Xvfb at several sizes, reads each window's pixels back through X
# (never through the game) and requires a drawn main menu in every one.
#   window-frame.sh DUNEWAVE_BINARY OUTPUT_DIR
# A missing tool is a failure, not a skip: without it nothing is checked.
set -uo pipefail

game="${1:?usage: window-frame.sh DUNEWAVE_BINARY OUTPUT_DIR}"
out="${2:?usage: window-frame.sh DUNEWAVE_BINARY OUTPUT_DIR}"
sizes=(540x960 720x1280 1080x1920)
screen=1200x2000x24   # room for the largest window
window_wait=15        # seconds for a window to appear
frame_wait=20         # seconds for a window to show a drawn frame
min_colours=64        # distinct colours each quarter of the window must hold (the menu has thousands)
min_spread=0.03       # standard deviation of each quarter, 0..1 (a single colour has 0)
min_mean=0.05         # mean brightness of each quarter, 0..1 (black has 0)

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in Xvfb xdotool import identify setsid; do
  command -v "$tool" >/dev/null || fail "'$tool' is not installed (scripts/setup-deps.sh installs it)"
done
[ -x "$game" ] || fail "no game binary at $game"

work="$(mktemp -d)"
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill -KILL -- "-$game_pid" 2>/dev/null
  if [ -n "$xvfb_pid" ]; then
    kill -TERM "$xvfb_pid" 2>/dev/null
    for _ in $(seq 30); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$xvfb_pid" 2>/dev/null
  fi
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
deadline=$((SECONDS + 10))
while [ "$SECONDS" -lt "$deadline" ]; do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
# A real X11 window: the test harness asks SDL for its off-screen driver, which has no window to read.
export SDL_VIDEODRIVER=x11
export SDL_AUDIODRIVER=dummy
# No session bus: without one libdbus (through SDL) forks to launch one, and under AddressSanitizer that
# fork, taken while the sound threads allocate, deadlocks in the sanitizer's allocator.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
# Sanitizer builds keep their address and undefined-behaviour checks, but not the leak check: Mesa leaks
# a few hundred bytes per context from modules unloaded by the time it runs.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
mkdir -p "$out"

# Prints one line per quarter of the picture ("stddev colours mean"), rows top first.
quarters() {
  local w h
  read -r w h < <(identify -format '%w %h\n' "$1") || return 1
  local qw=$((w / 2)) qh=$((h / 2))
  for at in "+0+0" "+$qw+0" "+0+$qh" "+$qw+$qh"; do
    identify -format "%[fx:standard_deviation] %k %[fx:mean]\n" "$1[${qw}x${qh}${at}]" || return 1
  done
}

# True when every quarter of the picture holds a drawn frame.
drawn() {
  local stats
  stats="$(quarters "$1")" || return 1
  [ "$(wc -l <<<"$stats")" -eq 4 ] || return 1
  awk -v c="$min_colours" -v s="$min_spread" -v m="$min_mean" \
    '!($1 >= s && $2 >= c && $3 >= m) { bad = 1 } END { exit bad }' <<<"$stats"
}

failed=0
for size in "${sizes[@]}"; do
  png="$out/window-$size.png"
  rm -f "$png"
  # In a process group of its own, so whatever it starts goes with it.
  setsid "$game" --window "$size" --seed 1 --data-dir "$work/data-$size" \
    >"$work/game-$size.out" 2>"$work/game-$size.err" &
  game_pid=$!

  id=""
  deadline=$((SECONDS + window_wait))
  while [ "$SECONDS" -lt "$deadline" ]; do
    id="$(timeout 5 xdotool search --pid "$game_pid" 2>/dev/null | head -n1)"
    [ -n "$id" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$id" ]; then
    echo "FAIL $size: no window appeared; the game said:" >&2
    cat "$work/game-$size.err" >&2
    failed=1
    kill -KILL -- "-$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    game_pid=""
    continue
  fi

  ok=0
  deadline=$((SECONDS + frame_wait))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if timeout 10 import -window "$id" "$png" 2>"$work/import.err" && drawn "$png"; then
      ok=1
      break
    fi
    sleep 0.25
  done
  got="$(identify -format '%wx%h' "$png" 2>/dev/null || echo none)"

  # SDL turns SIGTERM into a quit request: the game must close cleanly.
  kill -TERM "$game_pid" 2>/dev/null
  code=""
  for _ in $(seq 150); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    kill -KILL -- "-$game_pid" 2>/dev/null
    code="hung"
  fi
  wait "$game_pid" 2>/dev/null
  status=$?
  [ -z "$code" ] && code=$status
  kill -KILL -- "-$game_pid" 2>/dev/null
  game_pid=""

  echo "$size: window $id captured as $png ($got)"
  sed 's/^/  quarter (stddev colours mean): /' < <(quarters "$png" 2>/dev/null)
  if [ "$ok" -ne 1 ]; then
    echo "FAIL $size: the window shows no drawn frame after ${frame_wait}s" >&2
    cat "$work/import.err" >&2
    failed=1
  fi
  if [ "$got" != "$size" ]; then
    echo "FAIL $size: the captured window is $got" >&2
    failed=1
  fi
  if grep -q '^\[error\]' "$work/game-$size.err"; then
    echo "FAIL $size: the game logged errors:" >&2
    grep '^\[error\]' "$work/game-$size.err" >&2
    failed=1
  fi
  if [ "$code" != 0 ]; then
    echo "FAIL $size: the game did not quit cleanly on SIGTERM (exit $code)" >&2
    cat "$work/game-$size.err" >&2
    failed=1
  fi
done

[ "$failed" -eq 0 ] || exit 1
echo "PASS: every window shows a drawn frame"
