# The README's commands. Each one installs what is missing first.
BUILD ?= build
JOBS  ?= $(shell nproc)
# Extra CMake options for every configure, e.g. CMAKE_ARGS=-DSMODDER_WERROR=ON
CMAKE_ARGS ?=

.PHONY: run test sanitize bench fuzz install deps build clean

deps:
	@tools/install-deps

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@cd $(BUILD)/bin && ./smodder

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang); any report fails the test. The fuzz targets share this build.
sanitize: deps
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DSMODDER_SANITIZE=ON -DSMODDER_FUZZ=ON $(CMAKE_ARGS) >/dev/null
	@cmake --build $(BUILD)-sanitize -j $(JOBS)
	@cd $(BUILD)-sanitize && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DSMODDER_BENCH=ON \
		-DBUILD_TESTING=OFF $(CMAKE_ARGS) >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@for b in $(BUILD)-bench/bench/*_bench; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b; done

fuzz: deps
	@CC=clang CXX=clang++ cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DSMODDER_SANITIZE=ON -DSMODDER_FUZZ=ON $(CMAKE_ARGS) >/dev/null
	@cmake --build $(BUILD)-sanitize -j $(JOBS)
	@echo "Fuzz targets are in $(BUILD)-sanitize/fuzz/ (run one with a corpus folder, e.g. -max_total_time=600)"

install: build
	@cmake --install $(BUILD)

clean:
	@rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-sanitize
