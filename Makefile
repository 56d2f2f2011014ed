# make run   builds the program and starts it on the demo data home (made on first use)
# make test  builds everything and runs the tests
# make bench builds everything and runs each benchmark once, briefly
# make sanitize builds the tests with AddressSanitizer, UBSan and the standard library's checks
#               in their own folder and runs them (all but the SDL window test)
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS  ?= $(shell nproc)

.PHONY: deps build test run bench sanitize clean

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Each benchmark measures only as long as it takes to see its numbers once; the plain-main ones
# ignore the variable and run their single pass.
bench: build
	@for b in $(BUILD)/bench/bench_*; do \
	  [ -x "$$b" ] || continue; \
	  echo "== $${b##*/}"; \
	  BENCHMARK_MIN_TIME=0.01 "$$b" || exit 1; \
	done

# Any report ends the test that made it with a failure; leaks count too.
sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEN_SANITIZE=ON > /dev/null
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && \
	  ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --output-on-failure -j $(JOBS) -LE sdl

run: build
	@[ -d home ] || $(abspath $(BUILD))/tools/make-home/make-home home --demo
	cd home && $(abspath $(BUILD))/zenoba2

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
