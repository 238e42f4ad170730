# The two commands of the README: `make run` starts the game, `make test` builds
# and runs every test. Both install what is missing first.
#
# `make dev` is the developer build (BUILD_TYPE=Dev, in build-dev/): quick rebuilds and full
# debug information; `BUILD_TYPE=Dev make test` builds and runs the tests there. `make sanitize`
# builds with the address and undefined-behaviour sanitizers in build-sanitize/ and runs every
# test.
BUILD_TYPE ?= Release
BUILD ?= $(if $(filter Dev,$(BUILD_TYPE)),build-dev,build)
JOBS ?= $(shell nproc)
# ON or OFF to switch the sanitizers of $(BUILD); left as configured when empty.
SANITIZE ?=
# Every compile goes through a compiler cache kept in the build folder, so a second build of the
# same sources (the subproject test's, or after a branch switch) takes the objects already made.
# Without the folder's path in the hash, two build folders of one checkout share results.
COMPILER_CACHE = env;CCACHE_DIR=$(abspath $(BUILD))/compiler-cache;CCACHE_NOHASHDIR=1;CCACHE_DEPEND=1;ccache

.PHONY: deps configure build build-game run test test-fast bench dev sanitize format clean

deps:
	scripts/install-deps

# Ninja starts a program's sources while the libraries below it are still being built, where
# make would wait for each library first; a folder configured before keeps its generator.
GENERATOR = $(if $(wildcard $(BUILD)/CMakeCache.txt),,-G Ninja)

# A new developer build folder compiles with clang when it is installed (`make dev` installs it).
DEV_COMPILERS = $(if $(and $(GENERATOR),$(filter Dev,$(BUILD_TYPE)),$(shell command -v clang++-16)),\
	-DCMAKE_C_COMPILER=clang-16 -DCMAKE_CXX_COMPILER=clang++-16)

configure: deps
	cmake -S . -B $(BUILD) $(GENERATOR) $(DEV_COMPILERS) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		$(if $(SANITIZE),-DBVP_SANITIZE=$(SANITIZE)) \
		-DCMAKE_C_COMPILER_LAUNCHER="$(COMPILER_CACHE)" -DCMAKE_CXX_COMPILER_LAUNCHER="$(COMPILER_CACHE)"

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# Only what the game itself needs: the program and its assets, no test or benchmark.
build-game: configure
	cmake --build $(BUILD) -j$(JOBS) --target BriskoVsPelmo assets

run: build-game
	cd $(BUILD) && ./BriskoVsPelmo

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# The edit loop's run: every test but those labelled slow (the asset builds, the real-window
# runs under Xvfb, the build as another project's subdirectory).
test-fast: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS) --label-exclude slow

# Runs every benchmark even after a failure, then fails naming the ones that did.
bench: build
	@cd $(BUILD) && failed=""; \
	for b in ./bench_*; do $$b || failed="$$failed $${b#./}"; done; \
	if [ -n "$$failed" ]; then echo "Failed benchmarks:$$failed" >&2; exit 1; fi

# The edit loop's build: what the game runs on (the libraries, the program, its assets); the
# tests build when they run (BUILD_TYPE=Dev make test-fast).
dev:
	scripts/install-deps --dev
	$(MAKE) build-game BUILD_TYPE=Dev

sanitize:
	$(MAKE) test BUILD=build-sanitize SANITIZE=ON

format:
	find engine source tools tests bench entry -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)

# `make fuzz`: every fuzz target built with clang, libFuzzer and the sanitizers in $(FUZZ_BUILD),
# then run for FUZZ_SECONDS each, FUZZ_JOBS at a time (see scripts/run-fuzz and tests/fuzz/).
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 120
FUZZ_JOBS ?= $(shell nproc)

.PHONY: fuzz
fuzz:
	scripts/install-deps --fuzz
	CC=clang-16 CXX=clang++-16 cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		-DBVP_FUZZ=ON -DBVP_BUILD_TESTS=OFF -DBVP_BUILD_BENCH=OFF
	cmake --build $(FUZZ_BUILD) -j$(JOBS) --target fuzz_targets
	scripts/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_JOBS)
