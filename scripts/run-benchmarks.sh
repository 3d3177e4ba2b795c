#!/usr/bin/env bash
# Runs every benchmark executable (lumora_*_bench) found in the given build directory.
set -euo pipefail
build_dir=${1:?usage: run-benchmarks.sh BUILD_DIR [BENCHMARK OPTIONS]}
shift

mapfile -t benches < <(find "$build_dir" -type f -name 'lumora_*_bench' -perm -u+x | sort)
if [ ${#benches[@]} -eq 0 ]; then
  echo "No benchmark in $build_dir (configure with -DLUMORA_BUILD_BENCH=ON)." >&2
  exit 1
fi
# Repetitions of peers interleaved in random order, so a slow spell of the
# machine does not land on one side of a ratio.
for bench in "${benches[@]}"; do
  echo "== $(basename "$bench")"
  "$bench" --benchmark_enable_random_interleaving=true "$@"
done
