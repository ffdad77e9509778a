#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: once plain, once under
# AddressSanitizer and UndefinedBehaviorSanitizer. Window tests run under Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/deps.sh"
jobs=$(nproc)

run_ctest() {
  # Mesa's drivers keep memory until exit; leaks are checked on our code, not theirs.
  LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0" \
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$1" --output-on-failure -j "$jobs" --timeout 300
}

bash "$root/tools/build.sh" "$root/build-asan" -DQUORVANE_SANITIZE=ON -DQUORVANE_BENCH=OFF
run_ctest "$root/build-asan"

# The saved-file readers under libFuzzer, a few seconds each.
bash "$root/tools/fuzz.sh" "$root/build-fuzz"

bash "$root/tools/build.sh" "$root/build"
# The benchmarks run once, briefly, so they stay buildable and working.
for b in "$root"/build/bench/bench_*; do
  [ -x "$b" ] && "$b" --benchmark_min_time=0.01 >/dev/null
done
run_ctest "$root/build"
