# The suite's two everyday commands: `make test` and `make run`. Both install what a fresh Debian
# machine lacks (when run as root), configure and build first.
BUILD      ?= build
JOBS       ?= $(shell nproc)
APP        ?= gearsmith
FUZZ_SECONDS ?= 30
CMAKE_ARGS ?=
# ccache serves precompiled headers only with these relaxed.
export CCACHE_SLOPPINESS ?= pch_defines,time_macros,include_file_mtime,include_file_ctime
# What `make run` and `make test` build: full optimisation with debug information kept.
BUILD_TYPE ?= RelWithDebInfo
OPTIMISE   ?= -O3 -g -DNDEBUG
# For example BENCH_ARGS="--benchmark_repetitions=5 --benchmark_report_aggregates_only=true".
BENCH_ARGS ?=

DEB_PACKAGES := cmake ninja-build g++ clang libgtest-dev libgmock-dev libbenchmark-dev \
                qt6-base-dev qt6-multimedia-dev libclang-rt-14-dev ccache xvfb x11-apps imagemagick xdotool \
                clang-format locales

.PHONY: deps configure build test run bench fuzz sanitize format check-format clean

deps:
	@bash tools/install_deps.sh $(DEB_PACKAGES)

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(OPTIMISE)" \
	  $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && ctest -j $(JOBS) --output-on-failure --timeout 600

run: build
	@bash tools/run_app.sh $(BUILD) $(APP)

# Every benchmark, those that need Qt among them; bench/README.md says how to read them.
bench: deps
	@cmake -S . -B $(BUILD)-bench -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS) >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@for b in $(BUILD)-bench/*/*_bench $(BUILD)-bench/*/*/*_bench; do \
	  [ -x "$$b" ] && { echo "== $$b"; QT_QPA_PLATFORM=offscreen "$$b" $(BENCH_ARGS); } || true; done

sanitize: deps
	@cmake -S . -B $(BUILD)-asan -G Ninja -DSANITIZE=ON -DWITH_QT=OFF -DWITH_BENCH=OFF >/dev/null
	@cmake --build $(BUILD)-asan -j $(JOBS)
	@cd $(BUILD)-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest -j $(JOBS) --output-on-failure

fuzz: deps
	@cmake -S . -B $(BUILD)-fuzz -G Ninja -DFUZZ=ON -DWITH_QT=OFF -DWITH_BENCH=OFF \
	  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS) --target $$(ninja -C $(BUILD)-fuzz -t targets all | sed -n 's/^\(fuzz_[A-Za-z0-9_]*\): phony$$/\1/p')
	@bash tools/run_fuzzers.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i --style=file

check-format: deps
	@bash tools/check_format.sh

clean:
	rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-asan $(BUILD)-fuzz
