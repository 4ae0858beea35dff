# The two everyday commands are `make run` and `make test`; each installs what
# is missing, configures and builds into build/ first.

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD := build

.PHONY: all deps configure build run drive-example test package screenshots clean

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build $(BUILD) --parallel $(JOBS)

run: build
	$(BUILD)/quorvane

# The lookup without a window: the scripting driver on the steel example.
drive-example: build
	$(BUILD)/quorvane-drive < examples/steel.txt

test: build
	ctest --test-dir $(BUILD) --output-on-failure --parallel $(JOBS)

# A Debian package of the program, in build/.
package: build
	cd $(BUILD) && cpack -G DEB

# The pictures of the three windows in docs/, rendered offscreen.
screenshots: build
	$(BUILD)/quorvane-screenshots docs

clean:
	rm -rf $(BUILD) build-asan
