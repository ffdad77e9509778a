#!/usr/bin/env bash
# CPU per frame and peak memory of the game in its first level beside a LÖVE scene of
# comparable work (bench/love_level, 60 frames a second), alternated in one X server for
# ROUNDS rounds of SECONDS each. A manual benchmark, not run in CI.
# Usage: bench/level_vs_love.sh BUILD_DIR [SECONDS] [ROUNDS]; starts its own Xvfb unless
# DISPLAY is set. Last line:
# level cpu_ms_per_frame game=<g> love=<l> ratio=<g/l>; peak_rss_mb game=<G> love=<L>
set -euo pipefail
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

# The program folder with the debug state file on, and a player whose next level is the first.
cp -r "$build/program" "$scratch/program"
printf '\ndebug.state_file = "state.txt"\n' >> "$scratch/program/vorn_game.lua"
mkdir -p "$user"
printf 'CONFIG = {\nfullscreen = 0;\n};\n' > "$user/config.lua"
printf 'is_cursor_system = false;\n' > "$user/options.lua"
printf 'next_uin = 2;\nactive_num = 0;\nis_live = { 1,0,0,0,0,0 };\nname = { "Ann","","","","","" };\nslot = { 1,0,0,0,0,0 };\n' \
    > "$user/profile_list.lua"
cp "$here/../game/shell/tests/fixtures/new_profile.lua" "$user/profile_1.lua"

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
peak_mb() { awk '/VmHWM/ {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }
rss_mb() { awk '/VmRSS/ {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }
state() { cat "$user/state.txt" 2>/dev/null || true; }
step() { state | awk '$1 == "step" {print $2}'; }
game_frame() { state | head -n 1 | awk '{print $NF}'; }
love_frame() { cat "$scratch/love_frames" 2>/dev/null || echo 0; }
click() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.3 mousedown 1 sleep 0.3 mouseup 1; }

# Plays into the first level as a player does until its board takes a chain.
XDG_DATA_HOME="$scratch/xdg" SDL_AUDIODRIVER=dummy "$scratch/program/quorvane" & game=$!
window=$(xdotool search --sync --onlyvisible --pid "$game" | head -n 1)
for _ in $(seq 600); do
    case "$(step)" in
        chain) break ;;
        logos) click 700 520 ;;
        main_menu) click 170 260 ;;
        map) click 540 660 ;;
        start_window) xdotool key --window "$window" Escape ;;
    esac
    sleep 0.5
done
[ "$(step)" = chain ] || { echo "the game did not reach its level" >&2; exit 1; }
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
