# Set-up, build, test and run on a fresh machine.
#   make test   installs what is missing, builds and runs every test
#   make run    installs what is missing, builds and starts the shell Kesp2000
#               on a fresh copy of the example database
#   make run-kvb  the same for KVB-Rules alone, on the example's section 1
#   make bench  builds the benchmarks and runs them

BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build test run run-kvb bench clean

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: build
	@bash scripts/run-main.sh $(BUILD_DIR)

run-kvb: build
	@bash scripts/run-kvb.sh $(BUILD_DIR)

bench: build
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@found=0; failed=; for b in $(BUILD_DIR)/bench/bench_*; do \
	  [ -f "$$b" ] && [ -x "$$b" ] || continue; \
	  found=1; \
	  "$$b" || failed="$$failed $$(basename "$$b")"; \
	done; \
	[ $$found = 1 ] || { echo "no benchmark programs in $(BUILD_DIR)/bench" >&2; exit 1; }; \
	[ -z "$$failed" ] || { echo "failed:$$failed" >&2; exit 1; }

clean:
	@rm -rf $(BUILD_DIR)
