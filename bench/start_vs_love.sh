#!/usr/bin/env bash
# Start to first frame of the game beside the trivial LÖVE program of bench/love_sprites,
# alternated in one X server for ROUNDS rounds: the seconds from the launch until each program's
# first frame writes its file (the game's debug state file, for a new player). A manual
# benchmark, not run in CI.
# Usage: bench/start_vs_love.sh BUILD_DIR [ROUNDS]; starts its own Xvfb unless DISPLAY is set.
# Last line: start_to_first_frame_s game=<g> love=<l> ratio=<g/l>
set -euo pipefail
# Without LÖVE the script would wait for its window for ever.
command -v love >/dev/null || { echo "$0 needs LÖVE 11.4 (apt-get install love)" >&2; exit 1; }
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
build=$(cd "$1" && pwd)
rounds=${2:-5}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
pid=''
trap 'kill $pid 2>/dev/null; wait 2>/dev/null; rm -rf "$scratch"' EXIT

cp -r "$build/program" "$scratch/program"
printf '\ndebug.state_file = "state.txt"\n' >> "$scratch/program/vorn_game.lua"

now() { date +%s.%N; }
# Seconds from `start` until the file exists, then the program is ended.
first_frame() {
    local start=$1 file=$2
    for _ in $(seq 3000); do
        [ -s "$file" ] && break
        sleep 0.005
    done
    awk -v s="$start" -v e="$(now)" 'BEGIN {printf "%.3f", e - s}'
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
}

game_s=0 love_s=0
for round in $(seq "$rounds"); do
    user="$scratch/xdg$round/Pellumbra/Lethrin/Quorvane"
    mkdir -p "$user"
    printf 'CONFIG = {\nfullscreen = 0;\n};\n' > "$user/config.lua"
    start=$(now)
    XDG_DATA_HOME="$scratch/xdg$round" SDL_AUDIODRIVER=dummy "$scratch/program/quorvane" & pid=$!
    g=$(first_frame "$start" "$user/state.txt")
    start=$(now)
    LOVE_FIRST_FRAME="$scratch/love_frame$round" love "$here/love_sprites" & pid=$!
    l=$(first_frame "$start" "$scratch/love_frame$round")
    echo "round $round: game $g s, love $l s"
    game_s=$(awk -v a="$game_s" -v b="$g" 'BEGIN {print a + b}')
    love_s=$(awk -v a="$love_s" -v b="$l" 'BEGIN {print a + b}')
done
awk -v g="$game_s" -v l="$love_s" -v n="$rounds" 'BEGIN {
    printf "start_to_first_frame_s game=%.3f love=%.3f ratio=%.2f\n", g / n, l / n, (l > 0 ? g / l : 0) }'
