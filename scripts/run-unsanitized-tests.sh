#!/usr/bin/env bash
# Runs, in a build without sanitizers, the media tests once more under valgrind
# and the screens that play and make videos and animations (gallery, video,
# GIF, boomerang) once more natively: the FFmpeg and GStreamer libraries are not
# instrumented, so only valgrind sees them read or write past memory the booth
# handed them, and only a native run takes their own processor's code paths
# (valgrind hides AVX-512) at full speed, where a write into freed memory
# shows as a crash. The allocator's settings are tested there too: the
# sanitizers replace the allocator.
set -euo pipefail
build_dir=${1:?usage: run-unsanitized-tests.sh BUILD_DIR}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=offscreen
# One shader cache and one GStreamer plugin list for the run, as in the main run.
export MESA_SHADER_CACHE_DIR="$scratch/mesa-shaders" GST_REGISTRY="$scratch/gstreamer-registry.bin"

start=$(date +%s)
ctest --test-dir "$build_dir" -L 'valgrind|^lumora_(gallery|modes_video|modes_gif|modes_boomerang)_screen_tests$|^lumora_core_heap_tests$' \
  --output-on-failure -j "${LUMORA_TEST_JOBS:-$(nproc)}"
echo "without sanitizers: $(( $(date +%s) - start )) s"
