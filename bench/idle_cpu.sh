#!/usr/bin/env bash
# CPU of the game idling on its first screen in a window next to a trivial LÖVE program
# drawing 100 sprites at 60 frames a second, as the game draws (bench/love_sprites), both in one
# X server, measured over the same seconds. Usage: bench/idle_cpu.sh BUILD_DIR [SECONDS]; run it inside xvfb-run or a session.
# The game gets the input focus (unfocused, it sleeps between frames) and is measured once its
# first screen has loaded.
set -euo pipefail
# Without LÖVE the script would wait for its window for ever.
command -v love >/dev/null || { echo "$0 needs LÖVE 11.4 (apt-get install love)" >&2; exit 1; }
build=$(cd "$1" && pwd)
seconds=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
xdg=$(mktemp -d)
mkdir -p "$xdg/Pellumbra/Lethrin/Quorvane"
printf 'CONFIG = {\nfullscreen = 0;\n};\n' > "$xdg/Pellumbra/Lethrin/Quorvane/config.lua"

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

XDG_DATA_HOME="$xdg" "$build/program/quorvane" & game=$!
trap 'kill $game ${lovepid:-} 2>/dev/null; wait 2>/dev/null; rm -rf "$xdg"' EXIT
window=$(xdotool search --sync --onlyvisible --pid "$game" | head -n 1)
love "$here/love_sprites" & lovepid=$!
xdotool search --sync --onlyvisible --pid "$lovepid" >/dev/null
xdotool windowraise "$window" windowfocus --sync "$window"
sleep 8  # start-up and the first screen's loading
g0=$(ticks $game); l0=$(ticks $lovepid)
sleep "$seconds"
g1=$(ticks $game); l1=$(ticks $lovepid)
hz=$(getconf CLK_TCK)
echo "game: $(( (g1 - g0) * 100 / (hz * seconds) ))% of a core"
echo "love: $(( (l1 - l0) * 100 / (hz * seconds) ))% of a core"
