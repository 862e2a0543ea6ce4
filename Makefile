# A thin front for CMake that first installs whatever is missing.

# Quiets the makes that CMake starts.
MAKEFLAGS += --no-print-directory

packages := g++ cmake libpcre2-dev
configure := cmake -S . -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS)

.PHONY: run test test-windows
.NOTPARALLEL:

# Standard output is left to the program.
run:
	@./install-packages $(packages) >&2
	@$(configure) -B build/release >&2
	@cmake --build build/release --parallel --target name-reorder >&2
	@build/release/name-reorder

test:
	./install-packages $(packages) libgtest-dev
	$(configure) -B build/release -DBUILD_TESTING=ON
	cmake --build build/release --parallel
	ctest --test-dir build/release --output-on-failure --no-tests=error

test-windows:
	./install-packages $(packages) libgtest-dev g++-mingw-w64-i686-win32 patchelf psmisc
	windows/test $(CMAKE_FLAGS)
