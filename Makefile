# Set-up, build, run and test on a Debian machine.
BUILD ?= build
JOBS ?= $(shell nproc)
PACKAGES = build-essential cmake pkg-config qt6-base-dev libgl-dev libswe-dev \
           swe-basic-data swe-standard-data swetest libgtest-dev libgmock-dev \
           fonts-liberation fonts-dejavu-core xvfb openbox xdotool x11-utils \
           poppler-utils
# Extra CMake settings, e.g. CMAKE_FLAGS=-DZEN_WERROR=ON to fail on warnings.
CMAKE_FLAGS ?=
SUDO = $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps build run test bench check clean

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "Installing:$$missing"; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DZEN_WERROR=OFF $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/Zenolith

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/zen_bench

# What CI checks beyond the tests: the code's format, the generators'
# output, and a clang build with warnings as errors that passes the tests too.
CHECK_PACKAGES = clang clang-format python3-fonttools
CLANG_BUILD ?= build-clang
check: PACKAGES += $(CHECK_PACKAGES)
check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
	tools/check-generated
	for checker in tools/check_*.py; do /usr/bin/python3 $$checker || exit 1; done
	cmake -S . -B $(CLANG_BUILD) -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_BUILD_TYPE=Release -DZEN_WERROR=ON $(CMAKE_FLAGS)
	cmake --build $(CLANG_BUILD) -j $(JOBS)
	cd $(CLANG_BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(CLANG_BUILD)
