# The two commands of the README: `make run` starts the game, `make test` builds
# and runs every test. Both install what is missing first.
BUILD ?= build
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc)

.PHONY: deps configure build build-game run test bench format clean

deps:
	scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# Only what the game itself needs: the program and its assets, no test or benchmark.
build-game: configure
	cmake --build $(BUILD) -j$(JOBS) --target BriskoVsPelmo assets

run: build-game
	cd $(BUILD) && ./BriskoVsPelmo

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# Runs every benchmark even after a failure, then fails naming the ones that did.
bench: build
	@cd $(BUILD) && failed=""; \
	for b in ./bench_*; do $$b || failed="$$failed $${b#./}"; done; \
	if [ -n "$$failed" ]; then echo "Failed benchmarks:$$failed" >&2; exit 1; fi

format:
	find engine source tools tests bench entry -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
