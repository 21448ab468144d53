# make run   - install what is missing, build, start the game in a window
# make test  - the same set-up, then every test headless, in a normal and a sanitizer build
BUILD  ?= build
ASAN   ?= build-asan
CLANG  ?= build-clang
JOBS   ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build build-asan build-clang run test test-normal test-asan bench fuzz fuzz-long soak install clean web web-deps web-test web-serve

all: build

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/volt

test: test-normal test-asan

test-normal: build
	cd $(BUILD) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ctest --output-on-failure -j$(JOBS)

build-asan: build
	@cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DVOLT_SANITIZE=ON -DVOLT_BENCH=OFF -DVOLT_MEDIA_DIR=$(CURDIR)/$(BUILD)/media $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN) -j$(JOBS)

test-asan: build-asan
	cd $(ASAN) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j$(JOBS)

# Everything compiled with clang as well (the media of the normal build is reused).
build-clang: build
	@cmake -S . -B $(CLANG) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DVOLT_MEDIA_DIR=$(CURDIR)/$(BUILD)/media $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(CLANG) -j$(JOBS)

# A bounded fuzzing run of the file decoders (FUZZ_SECONDS per target, one process each).
FUZZ_SECONDS ?= 10
fuzz: deps
	fuzz/run.sh $(FUZZ_SECONDS)

# Every target for FUZZ_LONG_SECONDS on all cores (FUZZ_WORKERS processes); the corpus grows across runs.
FUZZ_LONG_SECONDS ?= 600
FUZZ_WORKERS ?= $(shell nproc)
fuzz-long: deps
	fuzz/run.sh $(FUZZ_LONG_SECONDS) $(FUZZ_WORKERS)

# Kill-at-write (SOAK_KILLS kills) on the normal build, then a long monkey run (SOAK_MONKEY commands)
# on the sanitizer build. Not part of CI.
SOAK_KILLS ?= 250
SOAK_MONKEY ?= 100000
soak: build-asan
	tests/soak/kill-at-write.sh $(BUILD) $(SOAK_KILLS)
	cd $(ASAN) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
	  VOLT_MONKEY_COMMANDS=$(SOAK_MONKEY) VOLT_MONKEY_SEED=$$(date +%s) ./tests/test_integration_monkey

# The web version: the same CMake tree with Emscripten's toolchain, into $(WEB)/ (index.html, volt.js,
# volt.wasm, volt.data). Its libraries are built once from Debian's sources into $(WEB)/deps; the
# media comes from the desktop build.
WEB ?= build-web
export NODE_PATH ?= /usr/share/nodejs

web-deps:
	@scripts/web-deps

web: configure web-deps
	@cmake --build $(BUILD) --target media -j$(JOBS)
	@JOBS=$(JOBS) scripts/build-web-libs $(WEB)/deps
	@emcmake cmake -S . -B $(WEB) -DCMAKE_BUILD_TYPE=Release -DVOLT_MEDIA_DIR=$(CURDIR)/$(BUILD)/media >/dev/null
	@cmake --build $(WEB) -j$(JOBS)
	@echo "web: open $(WEB)/index.html through a web server (make web-serve)"

# Serves $(WEB)/ on 127.0.0.1 and plays a scripted game in headless chromium.
web-test: web
	node tests/web/web-test.mjs $(WEB)

WEB_PORT ?= 8080
web-serve: web
	node tests/web/serve.mjs $(WEB) $(WEB_PORT)

bench: build
	./$(BUILD)/bench

# The game, its media and its launcher entry under PREFIX (bin/, share/).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX) --strip

clean:
	rm -rf $(BUILD) $(ASAN) $(CLANG) build-fuzz $(WEB)
