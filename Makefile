# The two everyday commands are `make run` and `make test`; each installs what
# is missing, configures and builds into build/ first.

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD := build

.PHONY: all deps configure build run drive-example test bench-app clean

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

# Start-up time, memory and idle cost of the desktop program against a bare Qt
# window of the same controls, on a private Xvfb server. Pass options such as
# PROBE_ARGS="--runs 3" through to the probe.
bench-app: build
	$(BUILD)/bench/probe/app-probe $(PROBE_ARGS)

clean:
	rm -rf $(BUILD) build-asan
