#!/usr/bin/env bash
# Runs one CTest test: a test executable, or one piece of it when CTest sets
# GTEST_SHARD_INDEX and GTEST_TOTAL_SHARDS. Pieces of one executable run side
# by side, and a suite's tests were written to run one after the other, so
# each test gets what a suite may hold for itself alone:
# - its own home, XDG data, config, cache and runtime folders (stored
#   settings, the booth's single-instance lock);
# - under scripts/run-tests.sh, its own pair of print queues (the PDF queue it
#   reads its pages back from, the unplugged one that holds its jobs), from the
#   pool CTest hands out one per running test;
# - with --screen, an X server of its own at 1920x1080, with Mesa's software
#   OpenGL, so shader effects render as on the booth (its shaders compiled
#   unoptimised: they draw the same, and compiling costs more than drawing;
#   rasterised on the drawing thread: the same pixels, without thread hand-offs;
#   a moving screen drawn at most about eight times a second).
# usage: run-test.sh [--screen] EXECUTABLE [ARGUMENTS...]
set -euo pipefail

screen=0
if [ "${1:-}" = --screen ]; then
  screen=1
  shift
fi

own=$(mktemp -d "${TMPDIR:-/tmp}/lumora-test.XXXXXX")
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$own"
}
trap cleanup EXIT
export HOME="$own/home" XDG_DATA_HOME="$own/data" XDG_CONFIG_HOME="$own/config" XDG_CACHE_HOME="$own/cache"
export XDG_RUNTIME_DIR="$own/run"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# CTest names the queue pair it gave this test as "id:<id>,slots:1".
queue_id=${CTEST_RESOURCE_GROUP_0_PRINT_QUEUE:-}
queue_id=${queue_id#id:}
queue_id=${queue_id%%,*}
if [ -n "$queue_id" ] && [ -n "${LUMORA_TEST_PRINTER:-}" ]; then
  export LUMORA_TEST_PRINTER="${LUMORA_TEST_PRINTER}_$queue_id"
  export LUMORA_TEST_UNREACHABLE_PRINTER="${LUMORA_TEST_UNREACHABLE_PRINTER}_$queue_id"
  export LUMORA_TEST_PDF_DIR="${LUMORA_TEST_PDF_DIR}_$queue_id"
fi

if [ "$screen" = 1 ]; then
  # The server picks a free display itself and writes its number once it
  # accepts clients, so servers started side by side never race for one.
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$own/display" 2>"$own/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 200); do
    grep -q '^[0-9][0-9]*$' "$own/display" 2>/dev/null && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
  done
  if ! grep -q '^[0-9][0-9]*$' "$own/display" 2>/dev/null; then
    echo "run-test.sh: Xvfb did not start" >&2
    cat "$own/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=":$(cat "$own/display")" QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1
  # Mesa compiles each new shader with LLVM, which under the sanitizers costs
  # more than drawing with it: compile without LLVM's optimisation passes.
  # It rasterises on the drawing thread: tests run side by side on every core,
  # and handing each frame to a raster thread per core costs more than it saves.
  export GALLIVM_PERF=nopt LP_NUM_THREADS=0
  # While something moves, Qt asks for the next frame 5 ms after the last one
  # is drawn, so a screen animating while a test waits is drawn as often as
  # the core allows. Animations advance by the clock, not by the frame: 120 ms
  # between frames brings them to the same ends and leaves the cores to the
  # other tests. A test that needs what a change lays out waits for the next
  # frame (test::drawn), not for a fixed time; a screenshot waits for a quiet
  # spell longer than this wait (test::settle).
  export QT_QPA_UPDATE_IDLE_TIME=${QT_QPA_UPDATE_IDLE_TIME:-120}
fi

status=0
"$@" || status=$?
exit "$status"
