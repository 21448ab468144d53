# make run   - install what is missing, build, start the game in a window
# make test  - the same set-up, then every test headless, in a normal and a sanitizer build
BUILD  ?= build
ASAN   ?= build-asan
JOBS   ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build run test test-normal test-asan bench fuzz clean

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

test-asan: build
	@cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DVOLT_SANITIZE=ON -DVOLT_MEDIA_DIR=$(CURDIR)/$(BUILD)/media $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN) -j$(JOBS)
	cd $(ASAN) && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j$(JOBS)

# A bounded fuzzing run of the file decoders (FUZZ_SECONDS per target).
FUZZ_SECONDS ?= 10
fuzz: deps
	fuzz/run.sh $(FUZZ_SECONDS)

bench: build
	./$(BUILD)/bench

clean:
	rm -rf $(BUILD) $(ASAN) build-fuzz
