#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it on the sample program folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/deps.sh"
bash "$root/tools/build.sh" "$root/build" -DQUORVANE_BENCH=OFF
exec "$root/build/program/quorvane"
