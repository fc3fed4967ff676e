# make run   : set up, build and open the main menu
# make test  : set up, build with AddressSanitizer and UndefinedBehaviorSanitizer, run every test
# make bench : start-up time and memory of every program, and the timings of the long handlers
JOBS  ?= $(shell nproc)
BUILD ?= build
TESTBUILD ?= build-test

.PHONY: setup build run test bench clean

setup:
	@bash tools/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display: run 'make run' from a graphical session (the suite opens desktop windows)."; \
	  echo "The programs are built in $(BUILD)/bin."; exit 1; fi
	cd $(BUILD)/bin && ./Vuderaz

test: setup
	cmake -S . -B $(TESTBUILD) -DCMAKE_BUILD_TYPE=Debug -DVUDERAZ_SANITIZE=ON >/dev/null
	cmake --build $(TESTBUILD) -j $(JOBS)
	cd $(TESTBUILD) && ctest -j $(JOBS) --output-on-failure --timeout 300

bench: build
	@bash tools/bench.sh $(BUILD)

clean:
	rm -rf $(BUILD) $(TESTBUILD)
