# The suite's two everyday commands: `make test` and `make run`. Both install what a fresh Debian
# machine lacks (when run as root), configure and build first.
BUILD      ?= build
JOBS       ?= $(shell nproc)
APP        ?= gearsmith
PREFIX     ?= /usr/local
FUZZ_SECONDS ?= 30
CMAKE_ARGS ?=
# What `make run` and `make test` build: full optimisation with debug information kept.
BUILD_TYPE ?= RelWithDebInfo
OPTIMISE   ?= -O3 -g -DNDEBUG
# For example BENCH_ARGS="--benchmark_repetitions=5 --benchmark_report_aggregates_only=true".
BENCH_ARGS ?=

DEB_PACKAGES := cmake ninja-build g++ clang lld libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev \
                qt6-base-dev libpulse-dev libqt6svg6 adwaita-icon-theme libclang-rt-14-dev ccache xvfb openbox icewm metacity x11-apps x11-utils \
                imagemagick xdotool wmctrl x11-xserver-utils clang-format locales python3 shared-mime-info xdg-utils libfile-mimeinfo-perl \
                libglib2.0-bin desktop-file-utils

.PHONY: deps configure build test run install gallery bench sanitize-build fuzz sanitize format check-format check-layers clean

deps:
	@bash tools/install_deps.sh $(DEB_PACKAGES)

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(OPTIMISE)" \
	  $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# A core for each test that computes, and beside them three desktop entries a core, which mostly
# wait (cmake/Modules.cmake, kes_test_computes).
test: build
	@printf '{"version": {"major": 1, "minor": 0}, "local": [{"cpu": [{"id": "0", "slots": %s}], "desktops": [{"id": "0", "slots": %s}]}]}\n' \
	  $(JOBS) $$((3 * $(JOBS))) >$(BUILD)/cores.json
	@cd $(BUILD) && ctest -j $$((4 * $(JOBS))) --resource-spec-file cores.json --output-on-failure --timeout 600

run: build
	@bash tools/run_app.sh $(BUILD) $(APP)

# The programs, their desktop entries, icons and MIME types under PREFIX (DESTDIR for staging).
install: build
	@cmake --install $(BUILD) --prefix $(PREFIX)

# A picture of every dialog and page of every program, as the layout check lays it out.
GALLERY    ?= $(BUILD)/gallery
gallery: build
	@rm -rf $(GALLERY) && mkdir -p $(GALLERY)
	@cd $(BUILD) && KES_GALLERY=$(abspath $(GALLERY)) GTEST_FILTER='*Layout.EveryTemplateFitsAtBothFonts:*Layout.MainWindowHoldsItsPageAtBothFonts' ctest -j $(JOBS) -R '_tests\.' -LE desktop \
	  --output-on-failure >$(abspath $(GALLERY))/layout-check.log || echo "the layout check failed: see $(GALLERY)/layout-check.log"
	@echo "$$(ls $(GALLERY)/*.png | wc -l) pictures in $(GALLERY)"

# Every benchmark of the build `make test` makes (those that need Qt among them), each in its own
# binary folder; bench/README.md says how to read them.
bench: build
	@bash tools/run_benches.sh $(BUILD) $(BENCH_ARGS)

# The modules without Qt, built once with clang under AddressSanitizer and UndefinedBehaviorSanitizer:
# `make sanitize` runs their tests there, `make fuzz` the fuzz targets of the same build.
SANITIZE_BUILD := $(BUILD)-clang
sanitize-build: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DFUZZ=ON -DWITH_QT=OFF -DWITH_BENCH=OFF \
	  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null
	@cmake --build $(SANITIZE_BUILD) -j $(JOBS)

sanitize: sanitize-build
	@cd $(SANITIZE_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest -j $(JOBS) --output-on-failure

fuzz: sanitize-build
	@bash tools/run_fuzzers.sh $(SANITIZE_BUILD) $(FUZZ_SECONDS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i --style=file

check-format: deps
	@bash tools/check_format.sh

# Every quoted include against the modules' declared dependencies, and no include cycle between
# the units of one module; the check's own self-test first (no build needed).
check-layers: deps
	@python3 tools/check_layers.py --self-test
	@python3 tools/check_layers.py

clean:
	rm -rf $(BUILD) $(BUILD)-clang
