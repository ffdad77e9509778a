#!/usr/bin/env bash
# Installs what is missing, builds everything once with clang under AddressSanitizer and
# UndefinedBehaviorSanitizer, with libFuzzer's coverage, runs each benchmark briefly, every test
# under Xvfb and the fuzz targets of the saved-file readers.
# Each stage's time and CPU time are printed. QUORVANE_JOBS sets the number of parallel jobs
# (default: two more than the cores, as ninja's own default: many tests wait on the game's clock
# or the display part of the time, and on a machine busy with other work more jobs get the cores
# a larger share).
# QUORVANE_LOAD_CHECK=1 keeps every core busy with a CPU hog while the tests run, as on a loaded
# machine: they must pass all the same.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${QUORVANE_TEST_BUILD:-$root/build-test}
jobs=${QUORVANE_JOBS:-$(($(nproc) + 2))}
export QUORVANE_JOBS=$jobs

# CPU seconds (user and system) of every finished child process so far: on a shared machine
# they tell what a stage costs better than the time it took.
cpu_file=$(mktemp)
hog_file=$(mktemp)
trap 'stop_hogs; rm -f "$cpu_file" "$hog_file"' EXIT
# Sets cpu_now. `times` reports this shell's children, so it must not run in a subshell.
children_cpu() {
  times >"$cpu_file"
  cpu_now=$(awk 'NR == 2 { for (i = 1; i <= 2; i++) { split($i, t, /[ms]/); s += t[1] * 60 + t[2] } printf "%d", s }' "$cpu_file")
}

stage() {
  local name=$1 start=$SECONDS cpu status=0
  children_cpu
  cpu=$cpu_now
  shift
  echo "=== $name"
  "$@" || status=$?
  children_cpu
  echo "=== $name: $((SECONDS - start)) s (cpu $((cpu_now - cpu)) s)$([ $status -eq 0 ] || echo ", FAILED ($status)")"
  return $status
}

# The benchmarks run once, briefly, so they stay buildable and working; one that is declared
# but did not build fails the run.
run_benchmarks() {
  local list=$build/benchmarks.txt count=0
  [ -s "$list" ] || { echo "no benchmark list in $list" >&2; return 1; }
  while read -r bench; do
    [ -n "$bench" ] || continue
    [ -x "$bench" ] || { echo "missing benchmark: $bench" >&2; return 1; }
    "$bench" --benchmark_min_time=0.01 >/dev/null || { echo "benchmark failed: $bench" >&2; return 1; }
    count=$((count + 1))
  done <"$list"
  echo "$count benchmarks ran"
}

# One busy loop per core this run may use. Each is started from a subshell that ends at once,
# so that its CPU time is not counted as the stage's; hog_file keeps their ids.
start_hogs() {
  local i
  for ((i = 0; i < $(nproc); i++)); do
    (bash -c 'while :; do :; done' & echo $! >>"$hog_file")
  done
  echo "load check: $(nproc) CPU hogs running"
}

stop_hogs() {
  local pid
  [ -s "$hog_file" ] || return 0
  while read -r pid; do kill "$pid" 2>/dev/null || true; done <"$hog_file"
  : >"$hog_file"
}

# ctest runs each GoogleTest suite as one test; the cases that passed are counted from its log.
# The headless unit cases run once, all in one shuffled process (unit_tests_in_one_process): a
# fixture that leaves the engine or the game changed makes a case after it fail, and the failing
# order comes back with the seed of its "Randomizing" line. Their suites one by one are left out.
run_tests() {
  local status=0
  [ "${QUORVANE_LOAD_CHECK:-0}" != 1 ] || start_hogs
  # Mesa's drivers keep memory until exit; leaks are checked on our code, not theirs.
  # Its software renderer draws on each program's own thread: its worker threads, one per core,
  # would fight the tests beside for the CPU, and LeakSanitizer's stop of all threads at exit
  # has crashed among them. So has it beside the thread that writes compiled shaders to Mesa's
  # disk cache, for a program closed just after its first frames: the cache is left off.
  LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0" \
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300 -LE in_one_process || status=$?
  stop_hogs
  awk '/^\[  PASSED  \] [0-9]+ tests?\./ { cases += $4 } END { print cases + 0 " cases passed" }' \
    "$build/Testing/Temporary/LastTest.log"
  return $status
}

total=$SECONDS
stage "dependencies" bash "$root/tools/deps.sh" test
# clang: it compiles this code in half the time g++ takes, and the same build serves the fuzz
# targets. Sources compiled in batches take two thirds of the time again.
stage "build" bash "$root/tools/build.sh" "$build" -DCMAKE_CXX_COMPILER=clang++ -DQUORVANE_UNITY=ON \
  -DQUORVANE_SANITIZE=ON -DQUORVANE_FUZZ=ON -DQUORVANE_TESTS=ON -DQUORVANE_BENCH=ON
stage "benchmarks" run_benchmarks
stage "tests" run_tests
# The saved-file readers under libFuzzer, a few seconds each.
stage "fuzz" bash "$root/tools/fuzz.sh" "$build"
children_cpu
echo "=== all stages: $((SECONDS - total)) s (cpu $cpu_now s)"
