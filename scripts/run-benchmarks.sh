#!/usr/bin/env bash
# Runs every benchmark executable (lumora_*_bench) found in the given build
# directory, each to its end whatever the others do, then prints one table of
# every figure against its goal. Exits non-zero when a benchmark failed.
set -uo pipefail
build_dir=${1:?usage: run-benchmarks.sh BUILD_DIR [BENCHMARK OPTIONS]}
shift

mapfile -t benches < <(find "$build_dir" -type f -name 'lumora_*_bench' -perm -u+x | sort)
if [ ${#benches[@]} -eq 0 ]; then
  echo "No benchmark in $build_dir (configure with -DLUMORA_BUILD_BENCH=ON)." >&2
  exit 1
fi

figures=$(mktemp)
output=$(mktemp)
trap 'rm -f "$figures" "$output"' EXIT
failed=()
for bench in "${benches[@]}"; do
  name=$(basename "$bench")
  echo "== $name"
  # Repetitions of peers interleaved in random order, so a slow spell of the
  # machine does not land on one side of a ratio.
  "$bench" --benchmark_enable_random_interleaving=true "$@" 2>&1 | tee "$output"
  status=${PIPESTATUS[0]}
  # The console report ends its coloured table with a reset code at the start
  # of the next line, which is the first figure's: the codes are dropped first.
  sed -e 's/\x1b\[[0-9;]*m//g' "$output" | sed -n "s/^figure: /$name | /p" >> "$figures"
  [ "$status" -eq 0 ] || failed+=("$name (status $status)")
done

echo
echo "== Figures against their goals"
{
  echo "benchmark | figure | value | goal | verdict"
  cat "$figures"
} | awk -F' [|] ' '
  { rows[NR] = $0; for (i = 1; i <= NF; i++) if (length($i) > width[i]) width[i] = length($i) }
  END {
    for (r = 1; r <= NR; r++) {
      n = split(rows[r], cell, / [|] /)
      line = ""
      for (i = 1; i <= n; i++) line = line sprintf(i < n ? "%-" width[i] "s | " : "%s", cell[i])
      print line
    }
  }'
if [ ${#failed[@]} -gt 0 ]; then
  printf 'Did not finish: %s\n' "${failed[@]}"
  exit 1
fi
