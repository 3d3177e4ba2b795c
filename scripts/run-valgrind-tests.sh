#!/usr/bin/env bash
# Runs the media tests once more under valgrind, in a build without sanitizers:
# the FFmpeg libraries are not instrumented, so only valgrind sees them read
# or write past memory the booth handed them.
set -euo pipefail
build_dir=${1:?usage: run-valgrind-tests.sh BUILD_DIR}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen

start=$(date +%s)
ctest --test-dir "$build_dir" -L valgrind --output-on-failure -j "${LUMORA_TEST_JOBS:-$(nproc)}"
echo "valgrind: $(( $(date +%s) - start )) s"
