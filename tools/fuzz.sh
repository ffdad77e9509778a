#!/usr/bin/env bash
# Builds the fuzz targets of the saved-file readers and their uses with clang, libFuzzer and the sanitizers,
# and runs each for FUZZ_SECONDS (default 3) on seeds of files the game writes. A crash is kept
# in the build folder's fuzz/ and fails the run. fuzz.sh [build folder]; test.sh passes its own,
# which it configures the same way, so nothing is built twice.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-3}
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DQUORVANE_SANITIZE=ON \
  -DQUORVANE_FUZZ=ON >/dev/null
cmake --build "$dir" -j "${QUORVANE_JOBS:-$(nproc)}" --target fuzzers

seeds=$root/fuzz/seeds
profiles=$root/game/shell/tests/fixtures
declare -A corpus=(
  [saved_stream]="$seeds/config $seeds/options $seeds/profile_list $profiles"
  [config]="$seeds/config"
  [options]="$seeds/options"
  [profile_list]="$seeds/profile_list"
  [profile]="$profiles"
  [level_script]="$root/content/leveldata"
)
for name in saved_stream config options profile_list profile level_script; do
  found=$(mktemp -d)
  # What the run finds goes to a scratch folder; the seeds stay as they are. An input may run
  # into a saved file's 2 s processor-time budget, which a busy machine stretches in wall time.
  # shellcheck disable=SC2086
  if ! "$dir/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=20 -artifact_prefix="$dir/fuzz/" \
      "$found" ${corpus[$name]} >"$found.log" 2>&1; then
    cat "$found.log"
    exit 1
  fi
  echo "fuzz_$name: $(grep -o 'Done [0-9]* runs' "$found.log" || echo 'ran')"
  rm -rf "$found" "$found.log"
done
