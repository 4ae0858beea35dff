# The two everyday commands are `make run` and `make test`; each installs what
# is missing of its set of packages (scripts/install-deps), configures and
# builds into build/ first. `make run` builds the program alone; `make test`
# adds everything else to the same tree with the same compile flags, so the
# program it built is not built again.

JOBS ?= $(shell nproc 2>/dev/null || echo 2)
BUILD := build

FUZZ_SECONDS ?= 60
FUZZ_WORKERS ?= 1
FUZZ_MAX_LEN ?= 1024

.PHONY: all deps deps-run configure build run drive drive-example test test-screen-reader package package-check-reproducible screenshots bench bench-core bench-window bench-memory bench-app fuzz fuzz-fast test-asan format format-check lint clean

all: build

# Every package of the project: the test set.
deps:
	@scripts/install-deps test

# What building and running the program needs, and no more.
deps-run:
	@scripts/install-deps run

configure: deps
	@cmake --preset default >/dev/null

build: configure
	@cmake --build $(BUILD) --parallel $(JOBS)

# Configures build/ for the program alone unless it is configured already (by
# an earlier make run or make test), then builds just the program.
run: deps-run
	@test -f $(BUILD)/CMakeCache.txt || cmake --preset program >/dev/null
	@cmake --build $(BUILD) --parallel $(JOBS) --target quorvane
	$(BUILD)/quorvane

# The scripting driver, build/quorvane-drive, with the manual pages in
# build/packaging/ (make build and make test build them too; make run does
# not).
drive: configure
	@cmake --build $(BUILD) --parallel $(JOBS) --target quorvane-drive quorvane_package_files

# The lookup without a window: the scripting driver on the steel example.
drive-example: drive
	$(BUILD)/quorvane-drive < examples/steel.txt

test: build
	ctest --test-dir $(BUILD) --output-on-failure --parallel $(JOBS)

# The main window with the real screen reader: Orca on a private X server,
# driven with xdotool, checked by what Orca speaks (tests/screen_reader).
test-screen-reader: build
	@scripts/install-deps screen-reader
	tests/screen_reader/screen_reader_test.py $(BUILD)/quorvane

# A Debian package of the program, in build/. Its dates are SOURCE_DATE_EPOCH,
# the last commit's time (scripts/source-date-epoch) unless the environment
# sets one, and the build writes no folder names into the programs: one
# commit gives the same bytes from any folder.
SOURCE_DATE_EPOCH ?= $(shell scripts/source-date-epoch)
package package-check-reproducible: export SOURCE_DATE_EPOCH := $(SOURCE_DATE_EPOCH)
package: build
	cd $(BUILD) && cpack -G DEB

# Builds the package twice more, each time from a fresh copy of the sources
# in a folder of its own with the settings of build/, and fails unless the
# three are the same bytes, naming what differs (diffoscope's report too
# where it is installed).
package-check-reproducible: package
	tests/packaging/check-reproducible.sh . $(BUILD) $(JOBS)

# The pictures of the windows and of the printed settings page in docs/,
# rendered offscreen, and the main window in German.
screenshots: build
	$(BUILD)/quorvane-screenshots docs
	$(BUILD)/quorvane-screenshots --language de docs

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
# windows, and over 2,000 of the Settings Chart after 100 first, offscreen.
bench-memory: build
	$(BUILD)/window-memory

# The whole test suite under the address and undefined-behaviour sanitizers.
test-asan: deps
	@cmake --preset asan >/dev/null
	@cmake --build build-asan --parallel $(JOBS)
	ctest --preset asan --parallel $(JOBS)

# Fuzzes the lookup, then the scripting driver, for FUZZ_SECONDS each (clang,
# libFuzzer) on copies of their seed corpora in build-fuzz/, in FUZZ_WORKERS
# processes; an input that breaks an invariant is kept in fuzz-findings/ and
# fails the run. Under the address and undefined-behaviour sanitizers, as CI
# runs it.
FUZZ_RUN = -max_total_time=$(FUZZ_SECONDS) -max_len=$(FUZZ_MAX_LEN) \
	$(if $(filter-out 1,$(FUZZ_WORKERS)),-fork=$(FUZZ_WORKERS)) \
	-print_final_stats=1 -artifact_prefix=fuzz-findings/

# The fuzz runs of one preset, in its build folder build-PRESET/.
define fuzz_targets
	@cmake --preset $(1) >/dev/null
	@cmake --build build-$(1) --parallel $(JOBS) --target core_fuzzer script_fuzzer
	@mkdir -p build-$(1)/corpus build-$(1)/script-corpus fuzz-findings
	@cp fuzz/corpus/* build-$(1)/corpus/
	@cp fuzz/script-corpus/* build-$(1)/script-corpus/
	build-$(1)/core_fuzzer $(FUZZ_RUN) build-$(1)/corpus
	build-$(1)/script_fuzzer $(FUZZ_RUN) build-$(1)/script-corpus
endef

fuzz: deps
	$(call fuzz_targets,fuzz)

# The same runs without the sanitizers, in build-fuzz-fast/: several times
# the inputs a second, for long runs (FUZZ_SECONDS=3600) that look for broken
# invariants; memory errors need make fuzz. Findings go to fuzz-findings/ too.
fuzz-fast: deps
	$(call fuzz_targets,fuzz-fast)

# Start-up time, memory and idle cost of the desktop program against a bare Qt
# window of the same controls, on a private Xvfb server. Pass options such as
# PROBE_ARGS="--runs 3" through to the probe.
bench-app: build
	$(BUILD)/bench/probe/app-probe $(PROBE_ARGS)

# Every C++ source and header of the project, as git knows them.
CXX_SOURCES = $(shell git ls-files '*.cpp' '*.h')

# Formats the sources in place with the root .clang-format.
format: deps
	@clang-format -i $(CXX_SOURCES)

# Fails when any source is not formatted as the root .clang-format says.
format-check: deps
	@clang-format --dry-run -Werror $(CXX_SOURCES)
	@echo "format-check: $(words $(CXX_SOURCES)) files formatted as .clang-format says"

# clang-tidy with the root .clang-tidy over the project's own sources, with the
# compile commands of the default build.
lint: build
	run-clang-tidy -p $(BUILD) -j $(JOBS) -quiet \
		'^$(CURDIR)/(src|tools|fuzz|bench|tests)/.*\.cpp$$'

clean:
	rm -rf $(BUILD) build-asan build-fuzz build-fuzz-fast
