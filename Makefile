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

# The game in a working folder run/ (a copy of data/ made when missing, kept between runs, so
# seasons played there survive and data/ is never written). Without a display it plays one game
# of the sample season headless instead: its play-by-play, then the score and the game's figures.
run: deps
	@cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-release -j $(JOBS) --target VUD vud-sim
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
		echo "No display (DISPLAY and WAYLAND_DISPLAY are unset): playing a sample game headless instead."; \
		rm -f build-release/sample-game.txt; \
		build-release/tools/vud-sim/vud-sim --dir data --games 1 --pbp build-release/sample-game.txt > build-release/sample-game-figures.txt && \
		tr -d '\r' < build-release/sample-game.txt && echo && cat build-release/sample-game-figures.txt; \
	else \
		bash scripts/run-folder.sh && cd run && ../build-release/game/window/VUD; \
	fi

# The league manager, built for release, in the working folder run/ (a copy of data/).
manager: deps
	@cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-release -j $(JOBS) --target ZOZUzaziza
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
