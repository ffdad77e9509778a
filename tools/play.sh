#!/usr/bin/env bash
# Installs what is missing, builds the game and its content (no tests) and starts it on the
# sample program folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/deps.sh" play
bash "$root/tools/build.sh" "$root/build" -DQUORVANE_TESTS=OFF -- quorvane
exec "$root/build/program/quorvane"
