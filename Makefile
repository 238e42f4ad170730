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
