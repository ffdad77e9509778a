#!/usr/bin/env bash
# Configures and builds one build folder: build.sh DIR [cmake options...] [-- targets...]
# QUORVANE_JOBS sets the number of parallel jobs (default: the cores this process may use).
set -euo pipefail
dir=$1; shift
options=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do options+=("$1"); shift; done
[ $# -gt 0 ] && shift
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake -S "$(dirname "$0")/.." -B "$dir" -G Ninja "${options[@]}" >/dev/null
cmake --build "$dir" -j "${QUORVANE_JOBS:-$(nproc)}" "${targets[@]}"
