# Lumora: the everyday commands.
#   make run    install what is missing, build, start the booth (ARGS=--windowed for a window),
#               with the development backend beside it unless a backend is configured
#               (LUMORA_CANON_BODY=gphoto2 for a real Canon camera on USB)
#   make kiosk  the same under the kiosk compositor (cage; sway with two screens), as the booth's own user
#               (the packages first, once, as root: bash scripts/install-deps.sh)
#   make test   install what is missing, build with sanitizers, run every test
#               (the camera controller's threads once more under ThreadSanitizer,
#               the media tests once more under valgrind, the video and
#               animation screens once more and the allocator's settings
#               without sanitizers)
#   make bench  build and run the benchmarks
#   make deps   check the booth's packages again, whatever the stamps say

JOBS ?= $(shell nproc)
RUN_DIR := build/release
TEST_DIR := build/test
THREAD_DIR := build/tsan
VALGRIND_DIR := build/valgrind
BENCH_DIR := build/bench
# The package check runs again only when its script changed since it last passed.
# The tests and benchmarks also need packages a booth never uses (--test).
DEPS_STAMP := build/.deps-installed
TEST_DEPS_STAMP := build/.test-deps-installed

.PHONY: run kiosk test bench deps format

deps:
	@bash scripts/install-deps.sh
	@mkdir -p $(dir $(DEPS_STAMP)) && touch $(DEPS_STAMP)

$(DEPS_STAMP): scripts/install-deps.sh
	@bash scripts/install-deps.sh
	@mkdir -p $(@D) && touch $@

$(TEST_DEPS_STAMP): scripts/install-deps.sh
	@bash scripts/install-deps.sh --test
	@mkdir -p $(@D) && touch $@

# Configured once; afterwards ninja re-runs CMake by itself when a CMakeLists.txt changes.
$(RUN_DIR)/build.ninja: | $(DEPS_STAMP)
	cmake -S . -B $(RUN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_TESTS=OFF

run: $(RUN_DIR)/build.ninja
	@cmake --build $(RUN_DIR) -j $(JOBS)
	bash scripts/start-booth.sh $(RUN_DIR)/src/app/lumora $(ARGS)

kiosk: $(RUN_DIR)/build.ninja
	@cmake --build $(RUN_DIR) -j $(JOBS)
	bash scripts/run-kiosk.sh $(RUN_DIR)/src/app/lumora $(ARGS)

# Everything is built first, then every test runs; both times are printed at the end.
# The test trees compile a folder's files a few at a time as one (the release
# tree compiles each alone, so each still stands on its own) and carry line
# tables only: enough for the file and line of every sanitizer and valgrind
# report, at a fraction of the compile and link time. The tree without
# sanitizers loads the screens' QML from its sources, as the sanitized tree
# already compiles them ahead. It is optimised no further than -O1, where
# valgrind reports no uninitialised read that is not there (it may at -O2),
# and it compiles a third faster. In the three test trees each of the booth's
# libraries is one shared library that all the tree's test programs load
# (cmake/SharedLibraries.cmake), so no program carries its own copy.
# The two sanitized trees are built with clang, which compiles with its
# sanitizers several times faster than gcc; the tree without sanitizers is
# built with gcc, as the booth is, so every test run also proves the libraries
# build with the booth's compiler.
TEST_TREE_FLAGS := -DCMAKE_UNITY_BUILD=ON -DLUMORA_SHARED_LIBS=ON
TEST_DEBUG_FLAGS := $(TEST_TREE_FLAGS) -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_CXX_COMPILER=clang++
# A test tree configured earlier with another compiler is configured afresh:
# CMake would start it over by itself, but forget every option given here.
clang-tree = @grep -qs '^CMAKE_CXX_COMPILER:.*clang++' $(1)/CMakeCache.txt || rm -rf $(1)/CMakeCache.txt $(1)/CMakeFiles

test: $(TEST_DEPS_STAMP)
	@date +%s > build/.test-started
	$(call clang-tree,$(THREAD_DIR))
	cmake -S . -B $(THREAD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug $(TEST_DEBUG_FLAGS) -DLUMORA_SANITIZE_THREAD=ON
	cmake --build $(THREAD_DIR) -j $(JOBS) --target lumora_devices_tests
	cmake -S . -B $(VALGRIND_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(TEST_TREE_FLAGS) \
	  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" -DLUMORA_QML_CACHEGEN=OFF
	cmake --build $(VALGRIND_DIR) -j $(JOBS) --target lumora_platform_ffmpeg_tests lumora_gallery_screen_tests \
	  lumora_core_heap_tests lumora_modes_video_screen_tests lumora_modes_gif_screen_tests lumora_modes_boomerang_screen_tests
	$(call clang-tree,$(TEST_DIR))
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug $(TEST_DEBUG_FLAGS) -DLUMORA_SANITIZE=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	@date +%s > build/.test-built
	@bash scripts/run-all-tests.sh $(JOBS) $(THREAD_DIR) $(VALGRIND_DIR) $(TEST_DIR)
	@started=$$(cat build/.test-started); built=$$(cat build/.test-built); finished=$$(date +%s); \
	  echo "make test: build $$((built - started)) s, test run $$((finished - built)) s"

bench: $(TEST_DEPS_STAMP)
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DLUMORA_BUILD_TESTS=OFF -DLUMORA_BUILD_BENCH=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	bash scripts/run-benchmarks.sh $(BENCH_DIR)

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i
