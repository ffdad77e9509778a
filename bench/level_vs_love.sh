#!/usr/bin/env bash
# CPU per frame and peak memory of the game in its first level beside a LÖVE scene of
# comparable work (bench/love_level, 60 frames a second), alternated in one X server for
# ROUNDS rounds of SECONDS each. A manual benchmark, not run in CI.
# Usage: bench/level_vs_love.sh BUILD_DIR [SECONDS] [ROUNDS]; starts its own Xvfb unless
# DISPLAY is set. Last line:
# level cpu_ms_per_frame game=<g> love=<l> ratio=<g/l>; peak_rss_mb game=<G> love=<L>
set -euo pipefail
# Without LÖVE the script would wait for its window for ever.
command -v love >/dev/null || { echo "$0 needs LÖVE 11.4 (apt-get install love)" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
build=$(cd "$1" && pwd)
seconds=${2:-10}
rounds=${3:-3}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
user="$scratch/xdg/Pellumbra/Lethrin/Quorvane"
hz=$(getconf CLK_TCK)
game='' love=''
trap 'kill $game $love 2>/dev/null; wait 2>/dev/null; rm -rf "$scratch"' EXIT

# The program folder with the debug state file on, and an empty per-user folder: the game
# starts as for a new player, who plays relaxed so that no timer ends the level.
cp -r "$build/program" "$scratch/program"
printf '\ndebug.state_file = "state.txt"\n' >> "$scratch/program/vorn_game.lua"
mkdir -p "$user"
printf 'CONFIG = {\nfullscreen = 0;\n};\n' > "$user/config.lua"

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_mb() { awk '/VmHWM/ {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }
rss_mb() { awk '/VmRSS/ {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }
state() { cat "$user/state.txt" 2>/dev/null || true; }
# The file without its frame line: it changes only when the game's state does.
body() { state | tail -n +2; }
step() { state | awk '$1 == "step" {print $2}'; }
game_frame() { state | head -n 1 | awk '{print $NF}'; }
love_frame() { cat "$scratch/love_frames" 2>/dev/null || echo 0; }
press() { xdotool mousedown 1 sleep 0.2 mouseup 1; }
click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.2 mousedown 1 sleep 0.2 mouseup 1; }
# The GUI element's place as the state file gives it, clicked; nothing when it is not there.
click_element() {
    local at
    at=$(state | awk -v name="$1" '$1 == "element" && $2 == name {print $3, $4; exit}')
    [ -z "$at" ] || click $at
}
key() { xdotool windowfocus "$window" keydown "$1" sleep 0.2 keyup "$1"; }
# The reel's window answered by its OK (or its No where it asks), elsewhere a click in place.
reel() {
    local answer
    answer=$(state | awk '$1 == "reel_action" {
        want = ($2 == "win_ok" ? "ok=" : $2 == "win_yes_no" ? "no=" : "-")
        for (i = 3; i <= NF; ++i) if (index($i, want) == 1) print substr($i, 4) }')
    if [ -n "$answer" ]; then click_element "$answer"; else press; fi
}

# Plays into the first level as the game's state file asks, until its board takes a chain.
XDG_DATA_HOME="$scratch/xdg" SDL_AUDIODRIVER=dummy "$scratch/program/quorvane" & game=$!
window=$(xdotool search --sync --onlyvisible --pid "$game" | head -n 1)
for _ in $(seq 400); do
    before=$(body)
    case "$(step)" in
        chain) break ;;
        logos) key Return ;;
        comics) press ;;
        comics_close | hero | start_window | tip) key Escape ;;
        name) xdotool windowfocus --sync "$window" type --delay 40 Ann; key Return ;;
        difficulty) click_element a20_relax ;;
        reel) reel ;;
        main_menu) click_element a2_play ;;
        map) at=$(state | awk '$1 == "figure" {print $2, $3}'); [ -z "$at" ] || click $at ;;
    esac
    # The game's answer, or the next step that needs none.
    for _ in $(seq 30); do
        [ "$(body)" != "$before" ] && break
        sleep 0.1
    done
    sleep 0.3
done
[ "$(step)" = chain ] || { echo "the game did not reach its level; its state:" >&2; state >&2; exit 1; }
xdotool mousemove --window "$window" 1000 20
level_rss=$(rss_mb "$game")

LOVE_LEVEL_FRAMES="$scratch/love_frames" love "$here/love_level" & love=$!
xdotool search --sync --onlyvisible --pid "$love" >/dev/null
sleep 3

# Each round measures one program while the other is stopped, so neither takes the other's CPU.
game_ms=0 love_ms=0
measure() {  # pid, frame reader: prints CPU milliseconds per frame over the round
    local pid=$1 reader=$2 t0 f0 t1 f1
    xdotool windowactivate --sync "$(xdotool search --onlyvisible --pid "$pid" | head -n 1)" 2>/dev/null || true
    sleep 1
    t0=$(ticks "$pid"); f0=$($reader)
    sleep "$seconds"
    t1=$(ticks "$pid"); f1=$($reader)
    awk -v t="$((t1 - t0))" -v f="$((f1 - f0))" -v hz="$hz" 'BEGIN {printf "%.2f", (f > 0 ? t * 1000 / hz / f : 0)}'
}
for round in $(seq "$rounds"); do
    kill -STOP "$love"
    g=$(measure "$game" game_frame)
    kill -CONT "$love"; kill -STOP "$game"
    l=$(measure "$love" love_frame)
    kill -CONT "$game"
    echo "round $round: game $g ms/frame, love $l ms/frame"
    game_ms=$(awk -v a="$game_ms" -v b="$g" 'BEGIN {print a + b}')
    love_ms=$(awk -v a="$love_ms" -v b="$l" 'BEGIN {print a + b}')
done
echo "game rss_mb board shown=$level_rss after the rounds=$(rss_mb "$game")"
awk -v g="$game_ms" -v l="$love_ms" -v n="$rounds" -v G="$(peak_mb "$game")" -v L="$(peak_mb "$love")" 'BEGIN {
    printf "level cpu_ms_per_frame game=%.2f love=%.2f ratio=%.2f; peak_rss_mb game=%s love=%s\n",
        g / n, l / n, (l > 0 ? g / l : 0), G, L }'
