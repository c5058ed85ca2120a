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
#
# --before BIN measures an older build of the game the same way in the same run, alternating
# with ours for --rounds N, so a before/after table comes from one machine in one hour (this
# machine's speed has been seen to change twofold from one day to the next). An older build
# has no frame log; build/release/bench/swap_log.so is preloaded into it to time its swaps,
# so its frames and intervals are real and only its busy time and draw calls are unknown.
#
# It prints ratios against a peer's figures recorded in issue 20 (below), or against a peer it
# measures with --peer-cmd (timed through the swap log too when the peer swaps with SDL, else
# assumed to run at --peer-fps); nothing here installs one. When --before is the build those
# figures were recorded beside (--before-is-start), the ratios are also given scaled by how
# much slower or faster that build runs today than it did on the recording day.
#
# --menu measures the main menu left alone instead of the autopilot's play.
# Usage: bench/window/window-bench.sh [--game BIN] [--window WxH] [--seconds S] [--warmup S]
#        [--quality low|high] [--menu] [--before BIN [--before-is-start]] [--rounds N]
#        [--peer-cmd 'CMD'] [--peer-fps N] [--keep DIR] [-- extra game args]
set -euo pipefail

# The peer's figures: a 2D volleyball game at 800x600, recorded on the development machine
# (Xvfb, Mesa llvmpipe, 15 cores) and given in issue 20. Ratios below are ours / theirs.
readonly PEER_SOURCE="issue 20, 2D peer at 800x600 on Xvfb + llvmpipe"
readonly PEER_CPU_ALL_MS=16.2     # CPU ms per frame, all threads
readonly PEER_CPU_MAIN_MS=1.2     # CPU ms per frame, main thread
readonly PEER_RSS_MB=109          # resident memory in play
readonly PEER_FIRST_FRAME_MS=214  # exec to first frame on screen
# The game's own figures beside them that day, from the build before that issue's first change
# (530bf13), 540x960 play: the middle of the ranges the issue gives.
readonly START_CPU_ALL_MS=73.5
readonly START_CPU_MAIN_MS=6.65

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
game="$root/build/release/bin/dunewave"
swap_log="$root/build/release/bench/swap_log.so"
window=540x960
seconds=10
warmup=4
quality=""
menu=""
before=""
before_is_start=""
rounds=1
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
    --before) before=$2; shift 2 ;;
    --before-is-start) before_is_start=1; shift ;;
    --rounds) rounds=$2; shift 2 ;;
    --peer-cmd) peer_cmd=$2; shift 2 ;;
    --peer-fps) peer_fps=$2; shift 2 ;;
    --keep) keep=$2; shift 2 ;;
    --) shift; extra=("$@"); break ;;
    -h|--help) sed -n '2,29p' "$0"; exit 0 ;;
    *) echo "window-bench: unknown option $1" >&2; exit 2 ;;
  esac
done
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "window-bench: $tool is missing (scripts/setup-deps.sh)" >&2; exit 1; }
done
[ -x "$game" ] || { echo "window-bench: no game at $game (cmake --build --preset release)" >&2; exit 1; }
[ -z "$before" ] || [ -x "$before" ] || { echo "window-bench: no build at $before" >&2; exit 1; }
[ -z "$before_is_start" ] || [ -n "$before" ] || { echo "window-bench: --before-is-start needs --before" >&2; exit 2; }
[[ "$rounds" =~ ^[1-9][0-9]*$ ]] || { echo "window-bench: --rounds needs a count" >&2; exit 2; }
if [ -n "$before$peer_cmd" ] && [ ! -f "$swap_log" ]; then
  echo "window-bench: no swap log at $swap_log (cmake --build --preset release)" >&2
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
calc() { awk "BEGIN { printf \"%.2f\", $1 }"; }
number() { [[ "$1" =~ ^[0-9.]+$ ]]; }
ratio() { if number "$1" && number "$2"; then calc "$1 / $2"; else echo n/a; fi; }
# Nearest-rank p50, p95, p99 and the maximum of numbers read one a line.
percentiles() { sort -n | awk '{ v[NR] = $1 } END {
           if (NR == 0) { print "n/a n/a n/a n/a"; exit }
           split("50 95 99", q, " ")
           for (i = 1; i <= 3; ++i) { r = int((q[i] / 100) * NR + 0.999); if (r < 1) r = 1; printf "%.2f ", v[r] }
           printf "%.2f\n", v[NR] }'; }

# The game's arguments for a run, with the data folder given; an older build takes no frame log
# and no quality (it predates both).
game_args() { # DATA FRAMELOG-OR-EMPTY
  local args
  if [ -n "$menu" ]; then
    args=(--seed 7 --window "$window" --data-dir "$1")
  else
    args=(--level --autoplay --matches 1000 --seed 7 --window "$window" --data-dir "$1")
  fi
  if [ -n "$2" ]; then
    args+=(--frame-log "$2")
    [ -n "$quality" ] && args+=(--quality "$quality")
  fi
  printf '%s\n' "${args[@]}" "${extra[@]}"
}

# measure KIND OUT: runs one program (KIND ours, before or peer) and writes "key value" lines to OUT.
measure() {
  local kind=$1 out=$2 run="$work/run-$2"
  rm -rf "$run"; mkdir -p "$run/data"
  local cmd=() log="" swaps=""
  case "$kind" in
    ours) mapfile -t cmd < <(game_args "$run/data" "$run/frames.txt"); cmd=("$game" "${cmd[@]}"); log="$run/frames.txt" ;;
    before) mapfile -t cmd < <(game_args "$run/data" ""); cmd=("$before" "${cmd[@]}"); swaps="$run/swaps.txt" ;;
    peer) cmd=(bash -c "exec $peer_cmd"); swaps="$run/swaps.txt" ;;
  esac
  local load start_us
  load=$(cut -d' ' -f1 /proc/loadavg)
  start_us=$(now_us)
  if [ -n "$swaps" ]; then
    : >"$swaps"
    DUNEWAVE_SWAP_LOG="$swaps" LD_PRELOAD="$swap_log" "${cmd[@]}" >"$run/stdout.txt" 2>"$run/stderr.txt" &
  else
    "${cmd[@]}" >"$run/stdout.txt" 2>"$run/stderr.txt" &
  fi
  pid=$!

  # First picture through X: the window exists, is mapped, and its centre pixel is not black.
  local seen_us="" wid="" geom cx cy pixel deadline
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
  kill -0 "$pid" 2>/dev/null || { echo "window-bench: $kind ended early:"; tail -5 "$run/stderr.txt"; exit 1; }
  local all0 main0 t0 all1 main1 t1 rss_kb hwm_kb threads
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
  kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; echo "window-bench: $kind did not stop on SIGTERM" >&2; }
  wait "$pid" 2>/dev/null || true
  pid=""

  local elapsed_ms=$(( (t1 - t0) / 1000 )) frames first_swap_ms="n/a" pcts busy="n/a n/a n/a n/a" draws="n/a"
  local timed=${log:-$swaps}
  if [ "$kind" = peer ] && [ ! -s "$swaps" ]; then
    # Not an SDL program, or one that swaps another way: its frames are taken to run at the rate given.
    frames=$(( elapsed_ms * peer_fps / 1000 ))
    pcts="n/a n/a n/a n/a"
  else
    [ -s "$timed" ] || { echo "window-bench: $kind wrote no frame times ($timed)" >&2; exit 1; }
    frames=$(awk -v a="$t0" -v b="$t1" '$1 >= a && $1 < b' "$timed" | wc -l)
    first_swap_ms=$(awk -v s="$start_us" 'NR == 1 { printf "%.0f", ($1 - s) / 1000 }' "$timed")
    # The intervals between swaps are what the eye sees (a 60 Hz cap holds them at 16.7); the busy
    # time is what a frame cost the main thread without the pacing sleep, the headroom under the cap.
    pcts=$(awk -v a="$t0" -v b="$t1" '$1 >= a && $1 < b { if (p) print ($1 - p) / 1000; p = $1 }' "$timed" | percentiles)
    if [ -n "$log" ]; then
      busy=$(awk -v a="$t0" -v b="$t1" '$1 >= a && $1 < b { print $2 / 1000 }' "$log" | percentiles)
      # Mean draw calls per frame in the window, all and the interface's (columns 3 and 4 of the log).
      draws=$(awk -v a="$t0" -v b="$t1" '$1 >= a && $1 < b && NF >= 4 { n++; all += $3; ui += $4 }
              END { if (n) printf "%.1f/%.1f", all / n, ui / n; else print "n/a" }' "$log")
    fi
  fi
  [ "$frames" -gt 0 ] || { echo "window-bench: $kind presented no frames in the window" >&2; exit 1; }
  local seen_ms=${seen_us:+$(( (seen_us - start_us) / 1000 ))}
  read -r p50 p95 p99 pmax <<<"$pcts"
  read -r b50 b95 b99 bmax <<<"$busy"
  {
    echo "load $load"
    echo "threads $threads"
    echo "cpu_all $(calc "($all1 - $all0) * 1000 / $hz / $frames")"
    echo "cpu_main $(calc "($main1 - $main0) * 1000 / $hz / $frames")"
    echo "rss $(calc "$rss_kb / 1024")"
    echo "hwm $(calc "$hwm_kb / 1024")"
    echo "first_swap $first_swap_ms"
    echo "seen ${seen_ms:-n/a}"
    echo "fps $(calc "$frames * 1000 / $elapsed_ms")"
    echo "p50 $p50"; echo "p95 $p95"; echo "p99 $p99"; echo "pmax $pmax"
    echo "b50 $b50"; echo "b95 $b95"; echo "b99 $b99"; echo "bmax $bmax"
    echo "draws $draws"
  } >"$work/$out"
}

value() { awk -v k="$2" '$1 == k { print $2 }' "$work/$1"; }
# The median of one figure over the rounds of a kind ("n/a" if any round has none).
median() { # KIND KEY
  local r vals=()
  for r in $(seq "$rounds"); do vals+=("$(value "$1.$r" "$2")"); done
  printf '%s\n' "${vals[@]}" | sort -g | awk '!/^[0-9.]+$/ { bad = 1 } { v[NR] = $1 }
    END { if (bad || NR == 0) { print "n/a"; exit }
          n = NR; print (n % 2) ? v[(n + 1) / 2] : sprintf("%.2f", (v[n / 2] + v[n / 2 + 1]) / 2) }'
}
# All rounds of one figure, for the spread: "a – b" over the rounds, or one value.
spread() { # KIND KEY
  local r vals=()
  for r in $(seq "$rounds"); do vals+=("$(value "$1.$r" "$2")"); done
  printf '%s\n' "${vals[@]}" | sort -g | awk '{ v[NR] = $1 } END { print (v[1] == v[NR]) ? v[1] : v[1] "–" v[NR] }'
}

kinds=(ours)
[ -n "$before" ] && kinds+=(before)
[ -n "$peer_cmd" ] && kinds+=(peer)
for r in $(seq "$rounds"); do
  for kind in "${kinds[@]}"; do
    measure "$kind" "$kind.$r"
  done
done

label="dunewave $window${quality:+ quality $quality}${menu:+ main menu}"
echo "window bench: $label, ${seconds}s after ${warmup}s warm-up, $rounds round(s), load at the starts $(spread ours load), $(value ours.1 threads) threads"
[ -n "$before" ] && echo "  before: $before"
[ "$rounds" -gt 1 ] && echo "  each figure is the median of the rounds; the rounds' spread follows it in brackets"

# The peer column: measured, or the figures recorded in the issue.
if [ -n "$peer_cmd" ]; then
  peer_all=$(median peer cpu_all); peer_main=$(median peer cpu_main); peer_rss=$(median peer rss)
  peer_seen=$(median peer seen); peer_note="peer measured: $peer_cmd"
else
  peer_all=$PEER_CPU_ALL_MS; peer_main=$PEER_CPU_MAIN_MS; peer_rss=$PEER_RSS_MB
  peer_seen=$PEER_FIRST_FRAME_MS; peer_note="peer figures: $PEER_SOURCE"
fi

cell() { # KIND KEY: the median, with the spread when there are rounds
  local m
  m=$(median "$1" "$2")
  if [ "$rounds" -gt 1 ] && [ "$m" != n/a ]; then echo "$m ($(spread "$1" "$2"))"; else echo "$m"; fi
}
header=$(printf '  %-34s %-24s' "" ours)
[ -n "$before" ] && header+=$(printf ' %-24s %8s' before "÷before")
header+=$(printf ' %10s %8s' peer "÷peer")
echo "$header"
row() { # TITLE KEY PEER-VALUE
  local line ours_m
  ours_m=$(median ours "$2")
  line=$(printf '  %-34s %-24s' "$1" "$(cell ours "$2")")
  if [ -n "$before" ]; then
    line+=$(printf ' %-24s %8s' "$(cell before "$2")" "$(ratio "$ours_m" "$(median before "$2")")")
  fi
  if [ -n "$3" ]; then line+=$(printf ' %10s %8s' "$3" "$(ratio "$ours_m" "$3")"); fi
  echo "$line"
}
row "CPU ms/frame, all threads" cpu_all "$peer_all"
row "CPU ms/frame, main thread" cpu_main "$peer_main"
row "resident MB" rss "$peer_rss"
row "resident MB, peak" hwm ""
row "exec to first swap, ms" first_swap "$peer_seen"
row "exec to first picture via X, ms" seen "$peer_seen"
row "frames/s" fps ""
row "frame interval p50, ms" p50 ""
row "frame interval p95, ms" p95 ""
row "frame interval p99, ms" p99 ""
row "frame interval max, ms" pmax ""
row "frame busy p50, ms" b50 ""
row "frame busy p95, ms" b95 ""
row "frame busy p99, ms" b99 ""
row "frame busy max, ms" bmax ""
printf '  %-34s %s\n' "draw calls/frame, all/interface" "$(spread ours draws)"
echo "  $peer_note"

if [ -n "$before_is_start" ] && [ -z "$peer_cmd" ]; then
  # The recorded peer ran on a day this machine ran at another speed. The start build's CPU today
  # against its CPU that day scales the peer's figures to today's machine.
  b_all=$(median before cpu_all); b_main=$(median before cpu_main)
  scale_all=$(ratio "$b_all" "$START_CPU_ALL_MS"); scale_main=$(ratio "$b_main" "$START_CPU_MAIN_MS")
  echo "  scaled to today through the start build (it runs ${scale_all}x / ${scale_main}x its recorded CPU, all / main):"
  printf '  %-34s %8s\n' "CPU all threads ÷ peer, scaled" \
    "$(ratio "$(median ours cpu_all)" "$(calc "$PEER_CPU_ALL_MS * $scale_all")")"
  printf '  %-34s %8s\n' "CPU main thread ÷ peer, scaled" \
    "$(ratio "$(median ours cpu_main)" "$(calc "$PEER_CPU_MAIN_MS * $scale_main")")"
fi
