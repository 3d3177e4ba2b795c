# Lumora: the two everyday commands.
#   make run    install what is missing, build, start the booth (ARGS=--windowed for a window)
#               (LUMORA_CANON_BODY=gphoto2 for a real Canon camera on USB)
#   make test   install what is missing, build with sanitizers, run every test
#               (the camera controller's threads once more under ThreadSanitizer)
#   make bench  build and run the benchmarks

JOBS ?= $(shell nproc)
RUN_DIR := build/release
TEST_DIR := build/test
THREAD_DIR := build/tsan
BENCH_DIR := build/bench
# A local development backend, so a fresh machine starts without any account;
# the environment or the backend settings file names the real one.
DEV_SUPABASE_HOST := localhost:54321
DEV_SUPABASE_ANON_KEY := lumora-local-development-key

.PHONY: run test bench deps format

deps:
	@bash scripts/install-deps.sh

run: deps
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_TESTS=OFF
	cmake --build $(RUN_DIR) -j $(JOBS)
	SUPABASE_HOST="$${SUPABASE_HOST:-$(DEV_SUPABASE_HOST)}" SUPABASE_ANON_KEY="$${SUPABASE_ANON_KEY:-$(DEV_SUPABASE_ANON_KEY)}" \
	  $(RUN_DIR)/src/app/lumora $(ARGS)

test: deps
	cmake -S . -B $(THREAD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMORA_SANITIZE_THREAD=ON
	cmake --build $(THREAD_DIR) -j $(JOBS) --target lumora_devices_tests
	QT_QPA_PLATFORM=offscreen TSAN_OPTIONS=halt_on_error=1 ctest --test-dir $(THREAD_DIR) -R '^lumora_devices_tests$$' --output-on-failure
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMORA_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	bash scripts/run-tests.sh $(TEST_DIR)

bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_TESTS=OFF -DLUMORA_BUILD_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	bash scripts/run-benchmarks.sh $(BENCH_DIR)

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i
