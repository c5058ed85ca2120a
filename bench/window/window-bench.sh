#!/usr/bin/env bash
# Whole-process bench: the game as a player meets it, in a real X window on a private Xvfb
# server, played by the autopilot. It measures, from outside the process:
#   - CPU milliseconds per presented frame, all threads (/proc/PID/stat) and the main thread
#     (/proc/PID/task/PID/stat), over a window of play after a warm-up;
#   - frame-time percentiles p50/p95/p99: the intervals between the game's swaps and the time each
#     frame kept the main thread busy before the pacing sleep (both from --frame-log);
#   - draw calls per frame, all and the interface's (the frame log's last two columns);
#   - resident memory (VmRSS at the end of the window, VmHWM the peak) from /proc/PID/status;
#   - exec to first frame: from just before exec to the first swap (the frame log), and to the
#     first picture read back through X (xdotool finds the window, import reads its pixels;
#     the polling step, some tens of ms, bounds how late that one can read).
# It prints ratios against a peer's recorded figures (below). Give --peer-cmd to measure a
# peer instead of using them; nothing here installs one.
#
# --menu measures the main menu left alone instead of the autopilot's play.
# Usage: bench/window/window-bench.sh [--game BIN] [--window WxH] [--seconds S] [--warmup S]
#        [--quality low|high] [--menu] [--peer-cmd 'CMD'] [--peer-fps N] [--keep DIR] [-- extra game args]
set -euo pipefail

# The peer's figures: a 2D volleyball game at 800x600, recorded on the development machine
# (Xvfb, Mesa llvmpipe, 15 cores) and given in issue 20. Ratios below are ours / theirs.
readonly PEER_SOURCE="issue 20, 2D peer at 800x600 on Xvfb + llvmpipe"
readonly PEER_CPU_ALL_MS=16.2     # CPU ms per frame, all threads
readonly PEER_CPU_MAIN_MS=1.2     # CPU ms per frame, main thread
readonly PEER_RSS_MB=109          # resident memory in play
readonly PEER_FIRST_FRAME_MS=214  # exec to first frame on screen

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
game="$root/build/release/bin/dunewave"
window=540x960
seconds=10
warmup=4
quality=""
menu=""
peer_cmd=""
peer_fps=60
keep=""
extra=()
while [ $# -gt 0 ]; do
  case "$1" in
    --game) game=$2; shift 2 ;;
    --window) window=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --warmup) warmup=$2; shift 2 ;;
    --quality) quality=$2; shift 2 ;;
    --menu) menu=1; shift ;;
    --peer-cmd) peer_cmd=$2; shift 2 ;;
    --peer-fps) peer_fps=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    --) shift; extra=("$@"); break ;;
    -h|--help) sed -n '2,17p' "$0"; exit 0 ;;
    *) echo "window-bench: unknown option $1" >&2; exit 2 ;;
  esac
done
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "window-bench: $tool is missing (scripts/setup-deps.sh)" >&2; exit 1; }
done
if [ -z "$peer_cmd" ] && [ ! -x "$game" ]; then
  echo "window-bench: no game at $game (cmake --build --preset release)" >&2
  exit 1
fi

work=${keep:-$(mktemp -d /tmp/window-bench.XXXXXX)}
mkdir -p "$work"
hz=$(getconf CLK_TCK)
pid=""
xpid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  [ -z "$keep" ] && rm -rf "$work"
  return 0
}
trap cleanup EXIT

# A private X server sized for the largest window we measure.
display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "window-bench: no free X display number" >&2; exit 1; }
Xvfb "$display" -screen 0 1200x2000x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xpid=$!
for _ in $(seq 100); do
  DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.05
done
export DISPLAY=$display
export LIBGL_ALWAYS_SOFTWARE=${LIBGL_ALWAYS_SOFTWARE:-1}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

now_us() { local t=$EPOCHREALTIME; echo "${t/./}"; }
cpu_ticks() { # utime + stime of a /proc stat file (fields after the command's closing parenthesis)
  local line
  line=$(cat "$1" 2>/dev/null) || { echo 0; return; }
  line=${line##*) }
  read -r -a f <<<"$line"
  echo $((f[11] + f[12]))
}
status_kb() { awk -v k="$2:" '$1 == k { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0; }

if [ -n "$peer_cmd" ]; then
  cmd=(bash -c "exec $peer_cmd")
  label="peer"
else
  if [ -n "$menu" ]; then
    cmd=("$game" --seed 7 --window "$window" --data-dir "$work/data" --frame-log "$work/frames.txt")
  else
    cmd=("$game" --level --autoplay --matches 1000 --seed 7 --window "$window" --data-dir "$work/data"
         --frame-log "$work/frames.txt")
  fi
  [ -n "$quality" ] && cmd+=(--quality "$quality")
  cmd+=("${extra[@]}")
  label="dunewave $window${quality:+ quality $quality}${menu:+ main menu}"
fi
mkdir -p "$work/data"
load=$(cut -d' ' -f1-3 /proc/loadavg)
start_us=$(now_us)
"${cmd[@]}" >"$work/stdout.txt" 2>"$work/stderr.txt" &
pid=$!

# First picture through X: the window exists, is mapped, and its centre pixel is not black.
seen_us=""
wid=""
deadline=$(( $(now_us) + 20000000 ))
while [ "$(now_us)" -lt "$deadline" ] && kill -0 "$pid" 2>/dev/null; do
  if [ -z "$wid" ]; then
    wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1 || true)
  fi
  if [ -n "$wid" ]; then
    geom=$(xdotool getwindowgeometry "$wid" 2>/dev/null | awk '/Geometry/ { print $2 }')
    cx=$(( ${geom%x*} / 2 )); cy=$(( ${geom#*x} / 2 ))
    pixel=$(import -window "$wid" -crop "1x1+$cx+$cy" -depth 8 txt:- 2>/dev/null | tail -1 || true)
    if [ -n "$pixel" ] && ! grep -q '#000000' <<<"$pixel"; then
      seen_us=$(now_us)
      break
    fi
  fi
  sleep 0.005
done

sleep "$warmup"
kill -0 "$pid" 2>/dev/null || { echo "window-bench: the program ended early:"; tail -5 "$work/stderr.txt"; exit 1; }
all0=$(cpu_ticks "/proc/$pid/stat")
main0=$(cpu_ticks "/proc/$pid/task/$pid/stat")
t0=$(now_us)
sleep "$seconds"
all1=$(cpu_ticks "/proc/$pid/stat")
main1=$(cpu_ticks "/proc/$pid/task/$pid/stat")
t1=$(now_us)
rss_kb=$(status_kb "$pid" VmRSS)
hwm_kb=$(status_kb "$pid" VmHWM)
threads=$(status_kb "$pid" Threads)
kill -TERM "$pid" 2>/dev/null || true
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; echo "window-bench: the program did not stop on SIGTERM" >&2; }
wait "$pid" 2>/dev/null || true
pid=""

elapsed_ms=$(( (t1 - t0) / 1000 ))
if [ -n "$peer_cmd" ]; then
  frames=$(( elapsed_ms * peer_fps / 1000 ))
  first_swap_ms="n/a"
  pcts="n/a n/a n/a n/a"
else
  [ -s "$work/frames.txt" ] || { echo "window-bench: the game wrote no frame log" >&2; exit 1; }
  frames=$(awk -v a="$t0" -v b="$t1" '$1 >= a && $1 < b' "$work/frames.txt" | wc -l)
  first_swap_ms=$(awk -v s="$start_us" 'NR == 1 { printf "%.0f", ($1 - s) / 1000 }' "$work/frames.txt")
  # Nearest-rank percentiles in ms of the frames inside the window: the intervals between swaps
  # (what the eye sees; a 60 Hz cap holds them at 16.7) and each frame's busy time (what it cost
  # the main thread, without the pacing sleep: the headroom left under the cap).
  percentiles() { sort -n | awk '{ v[NR] = $1 } END {
             if (NR == 0) { print "n/a n/a n/a n/a"; exit }
             split("50 95 99", q, " ")
             for (i = 1; i <= 3; ++i) { r = int((q[i] / 100) * NR + 0.999); if (r < 1) r = 1; printf "%.2f ", v[r] }
             printf "%.2f\n", v[NR] }'; }
  pcts=$(awk -v a="$t0" -v b="$t1" '$1 >= a && $1 < b { if (p) print ($1 - p) / 1000; p = $1 }' \
           "$work/frames.txt" | percentiles)
  busy=$(awk -v a="$t0" -v b="$t1" '$1 >= a && $1 < b { print $2 / 1000 }' "$work/frames.txt" | percentiles)
  # Mean draw calls per frame in the window, all and the interface's (columns 3 and 4 of the log).
  draws=$(awk -v a="$t0" -v b="$t1" '$1 >= a && $1 < b && NF >= 4 { n++; all += $3; ui += $4 }
          END { if (n) printf "%.1f / %.1f", all / n, ui / n; else print "n/a" }' "$work/frames.txt")
fi
busy=${busy:-n/a n/a n/a n/a}
draws=${draws:-n/a}
[ "$frames" -gt 0 ] || { echo "window-bench: no frames in the window" >&2; exit 1; }
read -r p50 p95 p99 pmax <<<"$pcts"
read -r b50 b95 b99 bmax <<<"$busy"

calc() { awk "BEGIN { printf \"%.2f\", $1 }"; }
cpu_all=$(calc "($all1 - $all0) * 1000 / $hz / $frames")
cpu_main=$(calc "($main1 - $main0) * 1000 / $hz / $frames")
fps=$(calc "$frames * 1000 / $elapsed_ms")
rss_mb=$(calc "$rss_kb / 1024")
hwm_mb=$(calc "$hwm_kb / 1024")
seen_ms=${seen_us:+$(( (seen_us - start_us) / 1000 ))}
seen_ms=${seen_ms:-n/a}
ratio() { if [[ "$1" =~ ^[0-9.]+$ ]]; then calc "$1 / $2"; else echo n/a; fi; }

echo "window bench: $label, ${seconds}s after ${warmup}s warm-up, load before start $load, $threads threads"
printf '  %-34s %10s %10s %8s\n' "" ours peer ratio
printf '  %-34s %10s %10s %8s\n' "CPU ms/frame, all threads" "$cpu_all" "$PEER_CPU_ALL_MS" "$(ratio "$cpu_all" "$PEER_CPU_ALL_MS")"
printf '  %-34s %10s %10s %8s\n' "CPU ms/frame, main thread" "$cpu_main" "$PEER_CPU_MAIN_MS" "$(ratio "$cpu_main" "$PEER_CPU_MAIN_MS")"
printf '  %-34s %10s %10s %8s\n' "resident MB (peak $hwm_mb)" "$rss_mb" "$PEER_RSS_MB" "$(ratio "$rss_mb" "$PEER_RSS_MB")"
printf '  %-34s %10s %10s %8s\n' "exec to first swap, ms" "$first_swap_ms" "$PEER_FIRST_FRAME_MS" "$(ratio "$first_swap_ms" "$PEER_FIRST_FRAME_MS")"
printf '  %-34s %10s %10s %8s\n' "exec to first picture via X, ms" "$seen_ms" "$PEER_FIRST_FRAME_MS" "$(ratio "$seen_ms" "$PEER_FIRST_FRAME_MS")"
printf '  %-34s %10s\n' "frames/s" "$fps"
printf '  %-34s %s\n' "frame interval ms p50/p95/p99/max" "$p50 / $p95 / $p99 / $pmax"
printf '  %-34s %s\n' "frame busy ms p50/p95/p99/max" "$b50 / $b95 / $b99 / $bmax"
printf '  %-34s %s\n' "draw calls/frame, all / interface" "$draws"
echo "  peer figures: $PEER_SOURCE"
