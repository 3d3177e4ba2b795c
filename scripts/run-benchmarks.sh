#!/usr/bin/env bash
# Runs every benchmark executable (lumora_*_bench) found in the given build directory.
set -euo pipefail
build_dir=${1:?usage: run-benchmarks.sh BUILD_DIR}

mapfile -t benches < <(find "$build_dir" -type f -name 'lumora_*_bench' -perm -u+x | sort)
if [ ${#benches[@]} -eq 0 ]; then
  echo "No benchmark in $build_dir (configure with -DLUMORA_BUILD_BENCH=ON)." >&2
  exit 1
fi
for bench in "${benches[@]}"; do
  echo "== $(basename "$bench")"
  "$bench"
done
