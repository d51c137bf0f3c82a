# SPDX-License-Identifier: GPL-3.0-or-later
# The README's commands. Each one installs what it is missing first, and only
# what it needs: `make run` the build and run dependencies, `make test`,
# `make bench`, `make fuzz` and `make deb` their own tools on top.
BUILD ?= build
JOBS  ?= $(shell nproc)
# Extra CMake options for every configure, e.g. CMAKE_ARGS=-DSMODDER_WERROR=ON
CMAKE_ARGS ?=
# A configure that asks for the benchmarks needs their packages too.
bench_deps = $(if $(findstring SMODDER_BENCH=ON,$(CMAKE_ARGS)),bench)

# Ninja prints one progress line (errors whole); a build folder made earlier
# with another generator keeps it.
generator = $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja)
configure = cmake -S . -B $(1) $(call generator,$(1)) --log-level=WARNING $(2) $(CMAKE_ARGS) >/dev/null
compile   = cmake --build $(1) -j $(JOBS) $(2)

.PHONY: run test sanitize sanitize-build monkey bench fuzz deb install uninstall build clean

# The program and its data only; the tests are configured only by `make test`.
build:
	@tools/install-deps run $(bench_deps)
	@$(call configure,$(BUILD),$(if $(wildcard $(BUILD)/CMakeCache.txt),,-DBUILD_TESTING=OFF))
	@$(call compile,$(BUILD),--target smodder)

# Says where the program is once it runs, and waits for it to end (Ctrl+C
# ends it too).
run: build
	@$(BUILD)/bin/smodder & pid=$$!; trap 'kill $$pid 2>/dev/null' INT TERM HUP; sleep 0.2; \
	if kill -0 $$pid 2>/dev/null; then echo "Smodder $(CURDIR)/$(BUILD)/bin/smodder has started (close its window to end it)"; fi; \
	wait $$pid

test:
	@tools/install-deps test $(bench_deps)
	@$(call configure,$(BUILD),-DBUILD_TESTING=ON)
	@$(call compile,$(BUILD))
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang); any report fails the test. The fuzz targets share this build and
# get a smoke run of a few seconds each from their seed corpora.
sanitize: sanitize-build
	@cd $(BUILD)-sanitize && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@tools/fuzz-smoke $(BUILD)-sanitize

# The sanitized build that `sanitize`, `monkey` and `fuzz` share, configured
# one way for all three.
sanitize-build:
	@tools/install-deps test fuzz $(bench_deps)
	@CC=clang CXX=clang++ $(call configure,$(BUILD)-sanitize,-DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DBUILD_TESTING=ON -DSMODDER_SANITIZE=ON -DSMODDER_FUZZ=ON)
	@$(call compile,$(BUILD)-sanitize)

# The long monkey run on the sanitized build: MONKEY_MINUTES (30) of runs of
# MONKEY_EVENTS (20000) random events each, the seed of every run printed;
# then the monkey from outside: the real sanitized program under Xvfb and
# openbox, MONKEY_X_EVENTS (3000) events through the X server. It builds what
# it needs and leaves the sanitized suite to `make sanitize`.
monkey: sanitize-build
	@tools/monkey $(BUILD)-sanitize
	@tools/monkey-x $(BUILD)-sanitize

bench:
	@tools/install-deps bench
	@$(call configure,$(BUILD)-bench,-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DSMODDER_BENCH=ON)
	@$(call compile,$(BUILD)-bench)
	@for b in $(BUILD)-bench/bench/*_bench; do echo "== $$b"; QT_QPA_PLATFORM=offscreen $$b; done

fuzz: sanitize-build
	@echo "Fuzz targets are in $(BUILD)-sanitize/fuzz/ (run one with a corpus folder, e.g. -max_total_time=600)"

# The Debian package, built for /usr with Debian's hardening flags, written to
# $(BUILD)-deb/smodder_<version>_<arch>.deb. Reproducible: every time in it
# (the archive's, the resource compiler's) is the last commit's, and the
# build path is mapped away (dpkg-buildflags' -ffile-prefix-map), so two
# builds of one commit in two folders give the same file byte for byte, also
# when one of the folders built an earlier commit before.
deb: export DEB_BUILD_MAINT_OPTIONS = hardening=+all
deb: export SOURCE_DATE_EPOCH := $(or $(SOURCE_DATE_EPOCH),$(shell git log -1 --format=%ct 2>/dev/null),$(shell dpkg-parsechangelog -l packaging/changelog -STimestamp 2>/dev/null))
deb:
	@tools/install-deps deb
	@$(call configure,$(BUILD)-deb,-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr \
	    -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	    -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)")
	@$(call compile,$(BUILD)-deb,--target smodder)
	@cd $(BUILD)-deb && cpack -G DEB >/dev/null && ls -1 $(CURDIR)/$(BUILD)-deb/smodder_*.deb

# DESTDIR=... stages the install; the record of it keeps DESTDIR.
install: build
	@tools/install-tree install $(BUILD)

# Removes exactly what `make install` put in place (under its DESTDIR) and the
# folders it made, once they are empty.
uninstall:
	@tools/install-tree uninstall $(BUILD)

clean:
	@rm -rf $(BUILD) $(BUILD)-bench $(BUILD)-sanitize $(BUILD)-deb
