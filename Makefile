# Thin wrapper over CMake: `make run` and `make test` set everything up.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build run manager test bench clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Until the game window exists this plays one game of the sample season headless: its
# play-by-play, then the final score and the game's figures.
run: build
	@rm -f $(BUILD)/sample-game.txt
	@$(BUILD)/tools/vud-sim/vud-sim --dir data --games 1 --pbp $(BUILD)/sample-game.txt > $(BUILD)/sample-game-figures.txt
	@tr -d '\r' < $(BUILD)/sample-game.txt
	@echo
	@cat $(BUILD)/sample-game-figures.txt

# The league manager, built for release, in the working folder run/ (a copy of data/).
manager: deps
	@cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-release -j $(JOBS)
	@bash scripts/run-folder.sh
	@cd run && ../build-release/manager/ZOZUzaziza

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-release -j $(JOBS)
	@build-release/bench/vud-bench

clean:
	rm -rf $(BUILD) build-release
