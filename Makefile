# The two commands a player or a maintainer needs on a fresh machine.
#   make play   installs what is missing, builds, and starts the game
#   make test   installs what is missing, builds, and runs the whole suite
# and for players who want it in their menu:
#   make install   builds the release and installs it under PREFIX (bin/, share/)
.PHONY: play test deps build bench asan tsan install clean

JOBS ?= $(shell nproc)
ARGS ?=
PREFIX ?= $(HOME)/.local

deps:
	@scripts/install-deps

build/default/build.ninja: CMakeLists.txt CMakePresets.json
	cmake --preset default

build: deps build/default/build.ninja
	cmake --build --preset default -j $(JOBS)

play: build
	./build/default/app/haulier $(ARGS)

test: build
	ctest --preset default

asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

# The mixers' tests under ThreadSanitizer (SDL's audio thread pulls from them).
tsan: deps
	cmake --preset tsan
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan

install: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	cmake --install build/release --prefix "$(PREFIX)"

bench: build
	./build/default/bench/haulier_bench

clean:
	rm -rf build
