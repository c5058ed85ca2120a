#!/usr/bin/env bash
# Plays Dunewave in a real window on a virtual X display, the way a person does:
# only X input events from xdotool (clicks, drags, keys) and only the window's
# pixels read back through X. Checks each step through --trace-events lines
# and the pixels: the main menu's tabs change by a click on the bar and by a
# swipe (the bar's highlight shows it), PLAY in the main menu, a click starts
# the level, a drag and the arrow keys steer (the joystick shows it), a serve
# is aimed by a drag and released, a match is lost with a simple strategy, the
# fail panel's RETRY restarts, Escape and the cog pause and resume, the end
# panel's MAIN MENU goes home; the settings' switches clicked off stay off
# after a relaunch; the win panel's buttons work by clicks (a script sets
# up the win, the mouse does the rest); and a first launch's consent card for
# the adverts never keeps a click from starting a level.
#
# Usage: play-flow.sh DUNEWAVE_BINARY [OUTPUT_DIR]
set -euo pipefail
export DISPLAY="" # our own Xvfb below, never the caller's display

game="${1:?usage: play-flow.sh DUNEWAVE_BINARY [OUTPUT_DIR]}"
out="${2:-$(mktemp -d)}"
mkdir -p "$out"
for tool in Xvfb xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/setup-deps.sh installs it)"; exit 1; }
done
[ -x "$game" ] || { echo "FAIL: no game binary at $game"; exit 1; }

work="$(mktemp -d)"
trace="$out/trace.txt"
xvfb_pid=""
game_pid=""
size="${PLAY_FLOW_WINDOW:-540x960}"
X=0 Y=0 WIDTH="${size%x*}" HEIGHT="${size#*x}"
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

shot() {
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1.png"
    echo "screenshot $out/$1.png"
}
fail() {
    echo "FAIL: $*"
    echo "--- last trace lines ($trace):"
    grep -v OnStationary "$trace" 2>/dev/null | tail -n 15 || true
    echo "--- game stderr:"
    tail -n 15 "$out/stderr.txt" 2>/dev/null || true
    [ -n "$DISPLAY" ] && shot "failure" || true
    exit 1
}

# A display of our own, large enough for the portrait window; kept as it is between launches
# (-noreset), since a server that resets when its last client goes refuses the next for a moment.
Xvfb -displayfd 3 -screen 0 "$((WIDTH + 200))x$((HEIGHT + 200))x24" -nolisten tcp -noreset \
    3>"$work/display" >"$out/xvfb.txt" 2>&1 &
xvfb_pid=$!
display=""
for _ in $(seq 100); do
    display="$(tr -dc 0-9 <"$work/display")"
    [ -n "$display" ] && break
    sleep 0.1
done
[ -n "$display" ] || fail "Xvfb did not start"
export DISPLAY=":$display"
for _ in $(seq 150); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool getmouselocation >/dev/null 2>&1 || fail "Xvfb on $DISPLAY takes no clients: $(cat "$out/xvfb.txt")"

# A real X11 window (the test presets ask SDL for its off-screen driver), a dummy sound device, and no
# session bus (libdbus would fork to start one, which deadlocks under AddressSanitizer). Sanitizer
# builds keep every check, the leak check too (the preset's options, inherited).
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-session-bus"
# Starts the game on the save folder with the given options, tracing to $trace, and finds its window.
launch() {
    "$game" --window "$size" --data-dir "$work/save" --trace-events --ads off "$@" >"$trace" 2>"$out/stderr.txt" &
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
    echo "window $win at ${X},${Y} size ${WIDTH}x${HEIGHT}"
    [ "${WIDTH}x${HEIGHT}" = "$size" ] || fail "window is ${WIDTH}x${HEIGHT}, asked for $size"
}
# Ends this launch; the save keeps what was written (every setting is written when it changes).
quit() {
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
    grep -q "GL_INVALID\|\[error\]" "$out/stderr.txt" && fail "the game logged an error" || true
}
# Waits for the launch's first drawn frame, shot as $1.
first_frame() {
    for _ in $(seq 40); do
        sleep 0.5
        shot "$1" >/dev/null
        is_drawn "$out/$1.png" && break
    done
    drawn "$out/$1.png"
    echo "screenshot $out/$1.png"
}
launch --seed 11

# Screen points as fractions of the window, from its top-left corner.
px() { awk -v x="$X" -v w="$WIDTH" -v f="$1" 'BEGIN { printf "%d", x + f * w }'; }
py() { awk -v y="$Y" -v h="$HEIGHT" -v f="$1" 'BEGIN { printf "%d", y + f * h }'; }
# Pixels of the window for pixels of a 540-wide one.
sc() { echo $(($1 * WIDTH / 540)); }
# Share (0..1) of joystick pixels in a box given by its centre and size in
# pixels: the stick is a see-through navy, and navy over the warm sand pulls
# its red down toward its blue (sand has red well above blue).
stick_share() {
    local img="$1" cx="$2" cy="$3" w="$4" h="$5"
    convert "$img" -crop "${w}x${h}+$((cx - w / 2))+$((cy - h / 2))" +repage \
        -fx "(r > 0.35 && r < 0.73 && g <= r && r >= b && r - b < 0.19) ? 1 : 0" -format "%[fx:mean]" info:
}
# A frame that was drawn: not black, and more than a few colours.
frame_stats() {
    echo "$(convert "$1" -colorspace gray -format "%[fx:mean]" info:) $(convert "$1" -format "%k" info:)"
}
is_drawn() {
    local mean colours
    read -r mean colours < <(frame_stats "$1")
    awk -v m="$mean" -v c="$colours" 'BEGIN { exit !(m > 0.15 && c > 200) }'
}
drawn() {
    is_drawn "$1" || fail "$1 is not a drawn frame (mean brightness and colours: $(frame_stats "$1"))"
}
count() { grep -c -- "$1" "$trace" || true; }
# Waits until the trace holds at least N lines matching a pattern.
wait_for() {
    local pattern="$1" n="$2" seconds="$3" step
    for step in $(seq $((seconds * 10))); do
        [ "$(count "$pattern")" -ge "$n" ] && return 0
        kill -0 "$game_pid" 2>/dev/null || fail "the game exited while waiting for $pattern"
        sleep 0.1
    done
    fail "no $pattern (#$n) within ${seconds} s"
}
click() { xdotool mousemove "$(px "$1")" "$(py "$2")" click 1; }
# Starts the loaded level by one click at the centre or by Space, once the loading circle has opened
# (it takes every touch until then).
start_level() {
    local how="$1" n="$2" step
    wait_for " LoadSceneFinish" "$(count " LevelLoaded ")" 30
    sleep 1
    # One press, as a player gives it: a start screen that drops it is the fault this looks for.
    if [ "$how" = click ]; then click 0.5 0.5; else xdotool key space; fi
    for step in $(seq 50); do
        [ "$(count " LevelStart ")" -ge "$n" ] && return 0
        sleep 0.1
    done
    fail "the level did not start (no LevelStart #$n) 5 s after one $how on the start screen"
}
# Press at (fx1, fy1), slide to (fx2, fy2) over a few steps, hold there for $5 s, release.
drag() {
    local x1 y1 x2 y2 i
    x1="$(px "$1")" y1="$(py "$2")" x2="$(px "$3")" y2="$(py "$4")"
    xdotool mousemove "$x1" "$y1" mousedown 1
    for i in 1 2 3 4 5 6; do
        sleep 0.03
        xdotool mousemove $((x1 + (x2 - x1) * i / 6)) $((y1 + (y2 - y1) * i / 6))
    done
    sleep "$5"
    "${6:-true}"
    xdotool mouseup 1
}

# 1. The main menu: its tabs by a click on the bar and by a swipe, then PLAY. A loaded machine may
#    take a while over the first frames.
first_frame menu
sleep 1
# How teal (the bar's highlight) a small box is: green over red, 0.6 on the highlight, about 0 elsewhere.
teal() {
    convert "$1" -crop "$(sc 16)x$(sc 8)+$(($(px "$2") - X - $(sc 8)))+$(($(py "$3") - Y - $(sc 4)))" +repage \
        -format "%[fx:mean.g-mean.r]" info:
}
# The highlight's top strip, above the caption, under the chosen button.
highlight_at() {
    local shop quests
    shop="$(teal "$1" 0.874 0.945)" quests="$(teal "$1" 0.687 0.945)"
    case "$2" in
    shop) awk -v a="$shop" -v b="$quests" 'BEGIN { exit !(a > 0.3 && b < 0.15) }' ;;
    quests) awk -v a="$shop" -v b="$quests" 'BEGIN { exit !(b > 0.3 && a < 0.15) }' ;;
    esac || fail "the bar's highlight is not under $2 in $1 (teal under shop $shop, under quests $quests)"
}
click 0.9 0.963
sleep 0.8
shot tab-shop
highlight_at "$out/tab-shop.png" shop
drag 0.25 0.45 0.75 0.45 0.05
sleep 0.8
shot tab-quests
highlight_at "$out/tab-quests.png" quests
click 0.5 0.963
sleep 0.8
echo "ok: the tab bar's click and a swipe change tab"
[ "$(count " LevelLoaded ")" -eq 0 ] || fail "changing tab started a level"

# The settings from the top bar's cog: music and vibration clicked off (checked after a relaunch).
click 0.917 0.057
wait_for " OnPause" 1 20
sleep 0.6
click 0.731 0.49   # Music
sleep 0.5
click 0.731 0.5625 # Vibration
wait_for " VibrationChange" 1 10
sleep 0.5
shot settings-menu
click 0.5 0.651 # CONTINUE
wait_for " OnResume" 1 20
sleep 0.6
echo "ok: the cog opened the settings, two switches clicked off, CONTINUE closed them"
click 0.5 0.865
wait_for " LevelLoaded " 1 40
echo "ok: PLAY loaded the level"

# 2. A click on the start screen starts the level, once.
start_level click 1
sleep 0.3
click 0.5 0.5
sleep 0.3
[ "$(count " LevelStart ")" -eq 1 ] || fail "a second click started the level again"
echo "ok: a click started the level once"

# 3. Steering by a drag: the joystick's ring comes to the finger.
sleep 0.3
shot before-drag
base="$(stick_share "$out/before-drag.png" "$((WIDTH * 3 / 10))" "$((HEIGHT * 72 / 100))" "$(sc 120)" "$(sc 120)")"
during_drag() { shot drag; }
drag 0.3 0.72 0.42 0.72 0.4 during_drag
held="$(stick_share "$out/drag.png" "$((WIDTH * 3 / 10 + $(sc 40)))" "$((HEIGHT * 72 / 100))" "$(sc 160)" "$(sc 140)")"
awk -v a="$base" -v b="$held" 'BEGIN { exit !(b > a + 0.04) }' ||
    fail "the joystick did not come to the dragging finger (stick share $base before, $held during)"
echo "ok: a drag steers (stick share $base -> $held under the finger)"

# 4. Steering by the arrow keys: the knob leaves the ring's centre toward the key. A point scored
#    meanwhile takes the stick away (the serve view): then the player's serve, if it is theirs, is
#    played by a drag and the keys are tried again in the next rally.
ring_x=$((WIDTH * 768 / 1080))
ring_y=$((HEIGHT - HEIGHT * 256 / 1920))
for try in 1 2 3; do
    points="$(count " ScoreCheck")" player_serves="$(count " PlayerGoingToUseServiceReached")"
    sleep 0.4
    shot keys-rest
    left_rest="$(stick_share "$out/keys-rest.png" $((ring_x - $(sc 30))) "$ring_y" "$(sc 40)" "$(sc 40)")"
    xdotool keydown Right
    sleep 0.35
    shot keys-right
    xdotool keyup Right
    left_key="$(stick_share "$out/keys-right.png" $((ring_x - $(sc 30))) "$ring_y" "$(sc 40)" "$(sc 40)")"
    right_key="$(stick_share "$out/keys-right.png" $((ring_x + $(sc 45))) "$ring_y" "$(sc 40)" "$(sc 40)")"
    awk -v l0="$left_rest" -v l1="$left_key" -v r1="$right_key" 'BEGIN { exit !(l1 < l0 - 0.2 && r1 > 0.3) }' &&
        break
    [ "$try" -lt 3 ] && [ "$(count " ScoreCheck")" -gt "$points" ] ||
        fail "Right did not push the knob (left of centre $left_rest -> $left_key, right of it $right_key)"
    echo "note: a point was scored during the key check; again in the next rally"
    sleep 2.5
    if [ "$(count " PlayerGoingToUseServiceReached")" -gt "$player_serves" ]; then
        drag 0.5 0.88 0.52 0.55 0.15
        sleep 1.5
    fi
done
echo "ok: the arrow keys steer (knob moved right)"

# 5. Matches with a simple strategy (stand still): aim and release every serve the
#    player's side gets by a drag, until a match is lost; retry after each loss.
serves=0
matches=0
play_match() {
    local ends seen_serves
    ends=$(($(count " LevelFail") + $(count " LevelSuccess")))
    seen_serves="$(count " PlayerGoingToUseServiceReached")"
    for _ in $(seq 1800); do
        kill -0 "$game_pid" 2>/dev/null || fail "the game exited during a match"
        if [ "$(count " PlayerGoingToUseServiceReached")" -gt "$seen_serves" ]; then
            seen_serves="$(count " PlayerGoingToUseServiceReached")"
            local before
            before="$(count " PlayerServicesBallContact")"
            sleep 0.6
            serve_shot() { [ "$serves" -eq 0 ] && shot serve-aim || true; }
            drag 0.5 0.88 0.52 0.55 0.15 serve_shot
            for _ in $(seq 200); do
                [ "$(count " PlayerServicesBallContact")" -gt "$before" ] && break
                sleep 0.1
            done
            [ "$(count " PlayerServicesBallContact")" -gt "$before" ] || fail "the serve drag did not serve"
            serves=$((serves + 1))
            echo "ok: serve $serves aimed by a drag and struck"
        fi
        [ $(($(count " LevelFail") + $(count " LevelSuccess"))) -gt "$ends" ] && return 0
        sleep 0.1
    done
    fail "a match did not end within 180 s"
}

restart_after_end() {
    if [ "$(count " LevelSuccess")" -gt 0 ] && [ "$1" = won ]; then
        click 0.5 0.583 # NEXT
    else
        click 0.5 0.542 # RETRY
    fi
}

while :; do
    matches=$((matches + 1))
    play_match
    sleep 2.5 # the end panel comes 1.5 s after the last point and fades in
    if [ "$(count " LevelFail")" -ge 1 ] && [ ! -e "$out/fail.png" ]; then
        shot fail
        drawn "$out/fail.png"
    fi
    loads="$(count " LevelLoaded ")"
    starts="$(count " LevelStart ")"
    won="lost"
    [ "$(count " LevelSuccess")" -ge "$matches" ] && won="won"
    restart_after_end "$won"
    wait_for " LevelLoaded " $((loads + 1)) 30
    echo "ok: match $matches ended ($won); the end panel's button loaded the level again"
    # The next level starts from a key this time: Space (a gamepad's A gives the same key).
    start_level space $((starts + 1))
    echo "ok: Space started the level"
    if [ "$(count " LevelFail")" -ge 1 ] && [ "$serves" -ge 1 ]; then
        break
    fi
    [ "$matches" -lt 12 ] || fail "no serve for the player's side in $matches matches"
done

# 6. Escape pauses, Escape resumes; the game panel's cog pauses too and CONTINUE resumes.
sleep 0.5
xdotool key Escape
wait_for " OnPause" 2 20
sleep 0.6
shot pause
drawn "$out/pause.png"
xdotool key Escape
wait_for " OnResume" 2 20
echo "ok: Escape paused and resumed"
sleep 0.6
click 0.933 0.0375
wait_for " OnPause" 3 20
sleep 0.6
click 0.5 0.651 # CONTINUE
wait_for " OnResume" 3 20
echo "ok: the cog paused and CONTINUE resumed"

# 7. This match to its end, then the end panel's MAIN MENU: the menu is back (the bar's highlight
#    under PLAY).
wins_before="$(count " LevelSuccess")"
play_match
sleep 2.5
if [ "$(count " LevelSuccess")" -gt "$wins_before" ]; then click 0.69 0.693; else click 0.5 0.641; fi
sleep 2
shot menu-again
awk -v t="$(teal "$out/menu-again.png" 0.5 0.945)" 'BEGIN { exit !(t > 0.3) }' ||
    fail "the end panel's MAIN MENU did not bring the main menu back"
echo "ok: the end panel's MAIN MENU went back to the main menu"
quit

# 8. A relaunch on the same save: the switches clicked off are still off (grey, where on is teal),
#    sound still on. The settings open by Escape this time.
trace="$out/trace-relaunch.txt"
launch --seed 12
first_frame relaunch
sleep 1
xdotool key Escape
wait_for " OnPause" 1 20
sleep 0.8
shot settings-relaunch
switch_end() { teal "$out/settings-relaunch.png" 0.665 "$1"; } # the left end: teal track when on, the knob when off
sound="$(switch_end 0.4167)" music="$(switch_end 0.49)" vibration="$(switch_end 0.5625)"
awk -v s="$sound" -v m="$music" -v v="$vibration" 'BEGIN { exit !(s > 0.3 && m < 0.1 && v < 0.1) }' ||
    fail "the switches did not keep their state (teal of sound $sound, music $music, vibration $vibration)"
echo "ok: music and vibration stayed off across the relaunch"
quit

# 9. The win panel by real clicks: a script sets the score and ends the match as won, then waits
#    while the mouse presses x2 COINS (the advert layer says it has none to show), opens the
#    tournament screen, goes back and takes MAIN MENU, which pays the 170 coins of 3-1.
# The level is never started, so nothing but the script writes the score.
cat >"$work/win.script" <<'SCRIPT'
wait 1.5
tap MainMenu/Tabs/Play/PlayButton
wait 2
set-text MatchCanvas/GamePanel/SafeArea/ScoreBoard/PlayerScoreText 3
set-text MatchCanvas/GamePanel/SafeArea/ScoreBoard/EnemyScoreText 1
raise LevelSuccess
wait 120
SCRIPT
trace="$out/trace-win.txt"
launch --seed 13 --script "$work/win.script"
wait_for " LevelSuccess" 1 40
sleep 2.5
shot win
drawn "$out/win.png"
for _ in $(seq 10); do # again, as a player would, while the panel is still fading in
    click 0.5 0.419    # x2 COINS
    sleep 0.5
    grep -q "No rewarded advert to show" "$out/stderr.txt" && break
done
grep -q "No rewarded advert to show" "$out/stderr.txt" || fail "x2 COINS did not ask for a rewarded advert"
click 0.31 0.693 # TOURNAMENT
sleep 0.8
shot tournament
click 0.806 0.885 # BACK (the ladder's, at the card's foot beside NEXT)
sleep 0.8
click 0.69 0.693 # MAIN MENU
wait_for " CurrencyEarned currencyId=0 changeAmount=170" 1 20
echo "ok: the win panel's x2 COINS, TOURNAMENT, BACK and MAIN MENU by clicks; 170 coins paid"
quit

# 10. A first launch with the adverts on, as a player's has them: the consent card never covers a
#     level. Started straight into one, a single click starts it; in the main menu the card shows,
#     and a click on PLAY below it loads the level, which a single click starts.
rm -rf "$work/save"
trace="$out/trace-consent-level.txt"
launch --seed 14 --level --ads on
start_level click 1
quit
rm -rf "$work/save"
trace="$out/trace-consent-menu.txt"
launch --seed 15 --ads on
first_frame consent-menu
# The card's navy under its title, where the menu shows its light sky; it comes a frame or two after the
# menu's first.
card_shade() {
    convert "$out/consent-menu.png" -crop "$(sc 100)x$(sc 12)+$(sc 220)+$(sc 285)" +repage \
        -colorspace gray -format "%[fx:mean]" info:
}
for _ in $(seq 20); do
    awk -v m="$(card_shade)" 'BEGIN { exit !(m < 0.3) }' && break
    sleep 0.25
    shot consent-menu >/dev/null
done
awk -v m="$(card_shade)" 'BEGIN { exit !(m < 0.3) }' || fail "no consent card over the first menu (brightness $(card_shade))"
click 0.5 0.865 # PLAY
wait_for " LevelLoaded " 1 40
start_level click 1
shot consent-play
quit
echo "ok: with the adverts on, a first launch's level starts on one click, and PLAY is in reach beside the card"

echo "PASS: played $matches matches in the window, $serves serves aimed by a drag"
