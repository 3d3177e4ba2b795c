#!/usr/bin/env bash
# The test run of `make test`: the main run, then the camera controller's
# threads under ThreadSanitizer, then the media tests under valgrind with the
# video and animation screens in the build without sanitizers. The three run
# one after the other, so JOBS holds for the whole run: JOBS + 1 tests at once
# in the main run (see below), JOBS in each of the other two. The run goes on
# after a failure and fails when any of the three fails.
# usage: run-all-tests.sh JOBS THREAD_BUILD_DIR UNSANITIZED_BUILD_DIR TEST_BUILD_DIR [CTEST OPTIONS OF THE MAIN RUN...]
set -uo pipefail
usage="usage: run-all-tests.sh JOBS THREAD_BUILD_DIR UNSANITIZED_BUILD_DIR TEST_BUILD_DIR [CTEST OPTIONS...]"
jobs=${1:?$usage} thread_dir=${2:?$usage} unsanitized_dir=${3:?$usage} test_dir=${4:?$usage}
shift 4
here=$(dirname "$0")

# The main run keeps one test more than it has jobs: its tests wait part of
# the time on the servers they start and on the disk, which leaves a core idle.
LUMORA_TEST_JOBS=$((jobs + 1)) bash "$here/run-tests.sh" "$test_dir" "$@"
main_status=$?

echo "--- under ThreadSanitizer"
QT_QPA_PLATFORM=offscreen TSAN_OPTIONS=halt_on_error=1:ignore_noninstrumented_modules=1 \
  ctest --test-dir "$thread_dir" -L '^lumora_devices_tests$' -j "$jobs" --output-on-failure
threads_status=$?

echo "--- under valgrind, and natively without sanitizers"
LUMORA_TEST_JOBS=$jobs bash "$here/run-unsanitized-tests.sh" "$unsanitized_dir"
unsanitized_status=$?

[ "$main_status" -eq 0 ] && [ "$threads_status" -eq 0 ] && [ "$unsanitized_status" -eq 0 ]
