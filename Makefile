# The two commands of the project: `make run` builds and starts the game,
# `make test` builds it and runs every test. Both install the Debian packages
# they need first. Beside them: `make test-sanitized` (every test under
# AddressSanitizer and UndefinedBehaviorSanitizer), `make fuzz` (the fuzz
# targets, FUZZ_SECONDS each) and `make soak SEASONS=N` (N seasons of careers).
#
# A player's or a packager's build (run, install, package) is the game alone,
# optimised, in $(GAME_BUILD_DIR); the developers' build (test, bench) adds
# the tests and benchmarks, with debug information, in $(BUILD_DIR). Neither
# rebuilds the other.

BUILD_DIR ?= build
GAME_BUILD_DIR ?= build-release
SANITIZED_DIR ?= build-sanitized
FUZZ_DIR ?= build-fuzz
JOBS ?= $(shell nproc)
PREFIX ?= /usr/local
FUZZ_SECONDS ?= 60
SEASONS ?= 100
# Cached compilations are found again from a checkout in another folder:
# paths inside it are hashed as relative ones, and the folder itself (which
# debug information would otherwise add to every hash) is left out.
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1

# Qt Charts' CMake files need Qt OpenGL's, which its package does not pull in.
# lrelease builds the translations (lupdate refreshes them); Qt's own
# translations give the standard dialogs' buttons in the player's language.
GAME_PACKAGES := build-essential cmake ccache pkgconf qt6-base-dev qt6-multimedia-dev qt6-charts-dev libqt6opengl6-dev \
	libgl-dev libpulse-dev fonts-liberation qt6-l10n-tools qt6-translations-l10n
# dpkg-shlibdeps (dpkg-dev) and file find the package's dependencies.
PACKAGE_PACKAGES := dpkg-dev file
TEST_PACKAGES := libgtest-dev libgmock-dev libbenchmark-dev python3 xvfb xdotool x11-apps openbox pulseaudio pulseaudio-utils \
	appstream desktop-file-utils man-db lintian strace $(PACKAGE_PACKAGES)
FUZZ_PACKAGES := clang libclang-rt-14-dev

# The sanitized build: its own folder, optimised a little so that the tests
# keep their pace. The one leak suppressed lies inside the system's font
# library; nothing of the game's is suppressed.
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0

# The fuzz build: clang, the game library instrumented for libFuzzer and
# under both sanitizers.
FUZZ_FLAGS := -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
FUZZ_TARGETS := fuzz_savegame_reader fuzz_settings_file fuzz_script_parser fuzz_career_clicks fuzz_career_history

.PHONY: all game build run test install uninstall package bench deps package-deps test-deps fuzz-deps clean \
	test-sanitized fuzz soak soak-sanitized

all: game

deps:
	@./tools/install-packages $(GAME_PACKAGES)

package-deps:
	@./tools/install-packages $(GAME_PACKAGES) $(PACKAGE_PACKAGES)

test-deps:
	@./tools/install-packages $(GAME_PACKAGES) $(TEST_PACKAGES)

$(GAME_BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(GAME_BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DZANDREL_BUILD_TESTS=OFF

fuzz-deps:
	@./tools/install-packages $(GAME_PACKAGES) $(FUZZ_PACKAGES)

$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR)

game: deps $(GAME_BUILD_DIR)/CMakeCache.txt
	cmake --build $(GAME_BUILD_DIR) -j $(JOBS)

build: test-deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: game
	$(GAME_BUILD_DIR)/bin/zandrel $(ARGS)

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

$(SANITIZED_DIR)/CMakeCache.txt:
	cmake -S . -B $(SANITIZED_DIR) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
		-DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" \
		-DCMAKE_MODULE_LINKER_FLAGS="$(SANITIZE_FLAGS)"

# The build runs the picture and sound generators, which are tools, not the
# game: their leaks are not looked for. The tests that listen to the sound
# server measure timing, which `make test` does: they are left out here.
test-sanitized: test-deps $(SANITIZED_DIR)/CMakeCache.txt
	ASAN_OPTIONS=detect_leaks=0 cmake --build $(SANITIZED_DIR) -j $(JOBS)
	cd $(SANITIZED_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS) -LE sound_server

$(FUZZ_DIR)/CMakeCache.txt:
	cmake -S . -B $(FUZZ_DIR) -DZANDREL_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZANDREL_BUILD_TESTS=OFF \
		-DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"

fuzz: fuzz-deps $(FUZZ_DIR)/CMakeCache.txt
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(FUZZ_TARGETS)
	./tools/run-fuzz $(FUZZ_DIR)/bin $(FUZZ_SECONDS) $(FUZZ_TARGETS)

soak: test-deps $(BUILD_DIR)/CMakeCache.txt
	cmake --build $(BUILD_DIR) -j $(JOBS) --target zandrel_soak
	$(BUILD_DIR)/bin/zandrel_soak $(SEASONS)

soak-sanitized: test-deps $(SANITIZED_DIR)/CMakeCache.txt
	ASAN_OPTIONS=detect_leaks=0 cmake --build $(SANITIZED_DIR) -j $(JOBS) --target zandrel_soak
	$(SANITIZER_ENV) $(SANITIZED_DIR)/bin/zandrel_soak $(SEASONS)

# The rules' benchmarks, then the table of the window's paints and start-up
# (tools/bench-table runs paint_bench and reads its JSON). A target that
# misses is printed in the table, not an error of the build. BENCH_ARGS go to
# the table's script, e.g. BENCH_ARGS="--clock cpu --runs 15".
bench: build
	@for b in $(BUILD_DIR)/bin/*_bench; do [ "$$b" = "$(BUILD_DIR)/bin/paint_bench" ] || { echo "== $$b"; $$b; }; done
	@python3 tools/bench-table --bin-dir $(BUILD_DIR)/bin $(BENCH_ARGS)

# The program is built for the prefix it is installed in: it looks for its
# plugins there first (then beside itself), wherever it lies.
# DESTDIR=... stages the installation under another root, as packagers do.
# CMake's install manifest is kept aside for `make uninstall`: CPack
# (`make package`) rewrites the build folder's own with the package's paths.
install: deps $(GAME_BUILD_DIR)/CMakeCache.txt
	cmake -S . -B $(GAME_BUILD_DIR) -DCMAKE_INSTALL_PREFIX="$(PREFIX)"
	cmake --build $(GAME_BUILD_DIR) -j $(JOBS)
	DESTDIR="$(DESTDIR)" cmake --install $(GAME_BUILD_DIR) --prefix "$(PREFIX)" --strip
	cp $(GAME_BUILD_DIR)/install_manifest.txt $(GAME_BUILD_DIR)/make_install_manifest.txt

# Removes what the last `make install` installed (with the same DESTDIR).
uninstall:
	DESTDIR="$(DESTDIR)" cmake -D MANIFEST="$(CURDIR)/$(GAME_BUILD_DIR)/make_install_manifest.txt" -P cmake/uninstall.cmake

# The .deb lands in the project's folder, ready for `apt-get install ./zandrel_*.deb`.
# Its program is built for the package's prefix, /usr (cmake/package.cmake).
package: package-deps $(GAME_BUILD_DIR)/CMakeCache.txt
	cmake -S . -B $(GAME_BUILD_DIR) -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(GAME_BUILD_DIR) -j $(JOBS)
	rm -f $(GAME_BUILD_DIR)/zandrel_*.deb zandrel_*.deb
	cd $(GAME_BUILD_DIR) && cpack -G DEB
	cp $(GAME_BUILD_DIR)/zandrel_*.deb .
	@ls -l zandrel_*.deb

clean:
	rm -rf $(BUILD_DIR) $(GAME_BUILD_DIR) $(SANITIZED_DIR) $(FUZZ_DIR)
