# make run   builds the program and starts it on the demo data home (made on first use)
# make test  builds everything and runs the tests
# make bench builds everything and runs each benchmark once, briefly
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: deps build test run bench clean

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

run: build
	@[ -d home ] || $(abspath $(BUILD))/tools/make-home/make-home home --demo
	cd home && $(abspath $(BUILD))/zenoba2

clean:
	rm -rf $(BUILD)
