# The two set-up commands: `make play` and `make test`. Both install the Debian
# packages that are missing, then configure and build.

PACKAGES := g++ make cmake ninja-build pkg-config clang libclang-rt-14-dev \
	libsdl2-dev libfreetype-dev libfontconfig-dev libpng-dev \
	fonts-terminus-otb fonts-liberation2 fonts-dejavu-core \
	libgtest-dev libgmock-dev libbenchmark-dev liblua5.4-dev xvfb xauth xdotool x11-apps

JOBS ?= $(shell nproc 2>/dev/null || echo 4)
ASAN_DIR := build/asan
RELEASE_DIR := build/release
FUZZ_DIR := build/fuzz
FUZZ_SECONDS ?= 30
CONFIGURE_RELEASE := cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release

.PHONY: play test deps build-release build-asan build-fuzz build-bench bench fuzz run-tests run-bench run-fuzz clean

play: deps build-release
	mkdir -p scenarios/save
	cd scenarios && ../$(RELEASE_DIR)/launcher/kelvo

# Every phase of tests/run_all.sh is a target below; it prints the phase times at the end.
test:
	@MAKE="$(MAKE)" bash tests/run_all.sh

deps:
	@sh scripts/install_deps.sh $(PACKAGES)

build-release:
	$(CONFIGURE_RELEASE)
	cmake --build $(RELEASE_DIR) -j $(JOBS)

build-asan:
	cmake -S . -B $(ASAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVO_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j $(JOBS)

build-fuzz:
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVO_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS)

# The Release tree's benchmarks only: its tests are the sanitizer tree's.
build-bench:
	$(CONFIGURE_RELEASE)
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target benchmarks

# A test may skip only for a reason listed in tests/skip_reasons.txt.
run-tests:
	ctest --test-dir $(ASAN_DIR) -j $(JOBS) --output-on-failure --output-junit $(CURDIR)/$(ASAN_DIR)/test-report.xml
	sh tests/check_skips.sh $(ASAN_DIR)/test-report.xml tests/skip_reasons.txt

# Benchmarks build in the Release tree; a short run shows each one works.
run-bench:
	sh tests/run_benchmarks.sh $(RELEASE_DIR)/bench

run-fuzz:
	sh tests/fuzz/run_fuzzers.sh $(FUZZ_DIR)/tests/fuzz $(FUZZ_SECONDS)

bench: build-bench
	@$(MAKE) --no-print-directory run-bench

fuzz: build-fuzz
	@$(MAKE) --no-print-directory run-fuzz

clean:
	rm -rf build
