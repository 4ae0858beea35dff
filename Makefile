# The two everyday commands are `make run` and `make test`; each installs what
# is missing, configures and builds into build/ first.

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD := build

FUZZ_SECONDS ?= 60
FUZZ_WORKERS ?= 1
FUZZ_MAX_LEN ?= 1024

.PHONY: all deps configure build run drive-example test package screenshots bench bench-core bench-window bench-memory bench-app fuzz test-asan clean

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

# Figures, not tests: the lookup on its own, the main window's ticks, the
# memory of the secondary windows, then the whole program.
bench: bench-core bench-window bench-memory bench-app

# The lookup core in the optimised build: tick costs and heap allocations.
bench-core: build
	$(BUILD)/core_bench

# The main window's ticks with its widgets, offscreen: costs and allocations.
bench-window: build
	$(BUILD)/window_bench

# Resident memory over 500 opens and closes of the Deposition Rate and About
# windows, offscreen.
bench-memory: build
	$(BUILD)/window-memory

# The whole test suite under the address and undefined-behaviour sanitizers.
test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build build-asan --parallel $(JOBS)
	ctest --preset asan --parallel $(JOBS)

# Fuzzes the lookup for FUZZ_SECONDS (clang, libFuzzer) on a copy of the seed
# corpus in build-fuzz/corpus, in FUZZ_WORKERS processes; an input that breaks
# an invariant is kept in fuzz-findings/.
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@cmake --build build-fuzz --parallel $(JOBS) --target core_fuzzer
	@mkdir -p build-fuzz/corpus fuzz-findings
	@cp fuzz/corpus/* build-fuzz/corpus/
	build-fuzz/core_fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) \
		$(if $(filter-out 1,$(FUZZ_WORKERS)),-fork=$(FUZZ_WORKERS)) \
		-print_final_stats=1 -artifact_prefix=fuzz-findings/ build-fuzz/corpus

# Start-up time, memory and idle cost of the desktop program against a bare Qt
# window of the same controls, on a private Xvfb server. Pass options such as
# PROBE_ARGS="--runs 3" through to the probe.
bench-app: build
	$(BUILD)/bench/probe/app-probe $(PROBE_ARGS)

clean:
	rm -rf $(BUILD) build-asan build-fuzz
