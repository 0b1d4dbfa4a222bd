# The everyday commands. Each first installs what is missing.
JOBS ?= $(shell nproc)
CTEST = env -u DISPLAY -u WAYLAND_DISPLAY ctest --output-on-failure --no-tests=error -j$(JOBS)

.PHONY: play build test sanitize soak bench format tidy clean setup configure

play: configure
	@cmake --build build -j$(JOBS) --target holdfire
	build/holdfire

build: configure
	@cmake --build build -j$(JOBS)

test: build
	$(CTEST) --test-dir build

sanitize: setup
	@cmake --preset sanitize --log-level=WARNING >/dev/null
	@cmake --build build-sanitize -j$(JOBS)
	$(CTEST) --test-dir build-sanitize

# The long forms of the survival tests.
SEED ?= 1
soak: build
	HOLDFIRE_SOAK=$(SEED) $(CTEST) --test-dir build -R Survival

bench: configure
	@cmake --build build -j$(JOBS) --target bench
	@build/bench

format: setup
	tools/format

# The bug-prone and performance checks of .clang-tidy, over src/.
tidy: configure
	tools/tidy

clean:
	rm -rf build build-sanitize

setup:
	@tools/setup

configure: setup
	@test -f build/build.ninja || cmake --preset release --log-level=WARNING >/dev/null
