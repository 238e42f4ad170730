# The two commands of the README: `make run` starts the game, `make test` builds
# and runs every test. Both install what is missing first.
BUILD ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)

.PHONY: deps configure build run test bench format clean

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	cd $(BUILD) && ./BriskoVsPelmo

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

bench: build
	cd $(BUILD) && for b in ./bench_*; do $$b; done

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
