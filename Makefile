# make run   builds the program and starts it on the demo data home (made on first use)
# make test  builds everything and runs the tests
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

run: build
	@[ -d home ] || $(abspath $(BUILD))/tools/make-home/make-home home --demo
	cd home && $(abspath $(BUILD))/zenoba2

clean:
	rm -rf $(BUILD)
