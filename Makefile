# The two commands of the project: `make run` builds and starts the game,
# `make test` builds it and runs every test. Both install the Debian packages
# they need first.

BUILD_DIR ?= build
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local

BUILD_PACKAGES := build-essential cmake qt6-base-dev qt6-multimedia-dev libqt6svg6-dev libgl-dev \
	libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation
TEST_PACKAGES := xvfb xdotool x11-apps

.PHONY: all build run test install bench deps test-deps clean

all: build

deps:
	@./tools/install-packages $(BUILD_PACKAGES)

test-deps:
	@./tools/install-packages $(BUILD_PACKAGES) $(TEST_PACKAGES)

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) -DCMAKE_INSTALL_PREFIX=$(PREFIX)

build: deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/zandrel $(ARGS)

test: test-deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD_DIR)/bin/*_bench; do echo "== $$b"; $$b; done

install: build
	cmake --install $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
