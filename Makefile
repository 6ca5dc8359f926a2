# A thin wrapper over CMake. `make test` is what CI runs (.ci/run).
#
#   make run     install missing packages, build the program and the Spanish
#                edition, and start it (without a display: run the guided tour
#                offscreen and write its screenshots to build/tour)
#   make test    install missing packages, build and run every test, the core
#                tests again under ASan+UBSan, then every fuzz target briefly
#   make fuzz    build the fuzz targets and run each for FUZZ_SECONDS (300)
#   make bench   build and run the load and university-lists benchmarks and the
#                start-up comparison
#   make format  clang-format every source file
#   make clean   remove the build folders of these targets

FUZZ_SECONDS ?=
JOBS ?= 2
CMAKE ?= cmake
CTEST ?= ctest

BUILD_DIR := build
ASAN_DIR := build-asan
FUZZ_DIR := build-fuzz
BENCH_DIR := build-bench

GENERATOR := -G Ninja -DSENVARA_WERROR=ON
FORMAT_DIRS := $(wildcard src tests bench tools)

.PHONY: all run test deps build check asan check-asan fuzz-build fuzz-short fuzz bench format clean

all: build

# Cheap check first (dpkg-query only); apt-get runs only when a package is missing.
deps:
	@scripts/install-deps --check >/dev/null || scripts/install-deps

run: deps
	$(MAKE) --no-print-directory build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		$(BUILD_DIR)/bin/senvara; \
	else \
		echo "No display found: running the guided tour offscreen instead."; \
		mkdir -p $(BUILD_DIR)/tour && cd $(BUILD_DIR)/tour && \
		QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/tests/e2e/offscreen-1024x768.json ../bin/senvara --script $(CURDIR)/docs/tour.script && \
		echo "Screenshots of the tour: $(CURDIR)/$(BUILD_DIR)/tour"; \
	fi

test: deps
	$(MAKE) --no-print-directory check
	$(MAKE) --no-print-directory check-asan
	$(MAKE) --no-print-directory fuzz-short

# 1. The product build (gcc, Release, as packagers build it) and the whole CTest suite.
build:
	CXX=g++ $(CMAKE) -S . -B $(BUILD_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release
	$(CMAKE) --build $(BUILD_DIR) -j$(JOBS)

check: build
	$(CTEST) --test-dir $(BUILD_DIR) --output-on-failure -j$(JOBS)

# 2. The core tests under AddressSanitizer and UndefinedBehaviorSanitizer.
asan:
	CXX=g++ $(CMAKE) -S . -B $(ASAN_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DSENVARA_SANITIZE=ON -DSENVARA_EDITION=OFF \
		-DSENVARA_BENCH=OFF -DSENVARA_GUI=OFF
	$(CMAKE) --build $(ASAN_DIR) -j$(JOBS)

check-asan: asan
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		$(CTEST) --test-dir $(ASAN_DIR) -L core --output-on-failure -j$(JOBS)

# 3. The libFuzzer targets of the data readers (clang, ASan+UBSan).
fuzz-build:
	CXX=clang++ $(CMAKE) -S . -B $(FUZZ_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSENVARA_FUZZ=ON
	$(CMAKE) --build $(FUZZ_DIR) -j$(JOBS)

fuzz-short: fuzz-build
	FUZZ_JOBS=$(JOBS) tests/fuzz/run-all $(FUZZ_DIR) $(or $(FUZZ_SECONDS),20)

fuzz: deps fuzz-build
	FUZZ_JOBS=$(JOBS) tests/fuzz/run-all $(FUZZ_DIR) $(or $(FUZZ_SECONDS),300)

# The benchmarks are never part of CTest; they only run here.
bench: deps
	CXX=g++ $(CMAKE) -S . -B $(BENCH_DIR) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSENVARA_TESTS=OFF \
		-DSENVARA_BENCH=ON
	$(CMAKE) --build $(BENCH_DIR) -j$(JOBS) --target senvara_load_bench senvara_university_bench \
		senvara_questionnaires_bench senvara senvara_empty_window edition
	$(BENCH_DIR)/bench/senvara_load_bench $(BENCH_ARGS)
	$(BENCH_DIR)/bench/senvara_university_bench $(BENCH_ARGS)
	bench/startup.sh $(BENCH_DIR)
	$(BENCH_DIR)/bench/senvara_questionnaires_bench $(BENCH_ARGS)

format:
	find $(FORMAT_DIRS) -path '*/corpus' -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | xargs -r clang-format -i

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR) $(BENCH_DIR)
