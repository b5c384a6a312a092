#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite, with no display needed: once
# as built for use (Release), once more under AddressSanitizer and
# UndefinedBehaviorSanitizer (any report fails the run), and each fuzz target
# briefly from its seed corpus, with every kept finding run again. Between
# them it builds the Debian package and checks what it would install.
# With --plain it sets up, builds and runs the suite once, as built for use.
set -euo pipefail
cd "$(dirname "$0")/.."
plain=false
case "${1:-}" in
"") ;;
--plain) plain=true ;;
*)
    echo "usage: $0 [--plain]" >&2
    exit 2
    ;;
esac
if $plain; then
    bash scripts/setup.sh --tests
else
    bash scripts/setup.sh --tests --fuzz --package
fi
export QT_QPA_PLATFORM=offscreen
started=$SECONDS
jobs=$(nproc)
# The build folders are named from this, build-tests unless told.
build=${TARVIK_TEST_BUILD_DIR:-build-tests}

step() {
    echo
    echo "=== $* ($((SECONDS - started)) s)"
}

step "Build as released and test"
# The Release build the package is made from, tests and benchmark included:
# the suite runs on the program as it is built for use, and the package step
# below reuses the build instead of compiling the program again.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVIK_WERROR=ON -DBUILD_TESTING=ON \
    -DTARVIK_BUILD_BENCH=ON
cmake --build "$build" -j"$jobs"
ctest --test-dir "$build" --output-on-failure -j"$jobs"
if $plain; then
    step "All tests passed"
    exit 0
fi

step "Build the Debian package and check what it installs"
TARVIK_PACKAGE_BUILD_DIR="$build" bash scripts/package.sh --check

step "Build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
# Qt's own libraries are not instrumented; leaks are looked for too, and the
# suite needs no suppressions.
cmake -S . -B "$build-asan" -DCMAKE_BUILD_TYPE=Debug -DTARVIK_WERROR=ON \
    -DTARVIK_SANITIZE=ON -DTARVIK_BUILD_BENCH=OFF
cmake --build "$build-asan" -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$build-asan" --output-on-failure -j"$jobs"

step "Build the fuzz targets and run each briefly"
cmake -S . -B "$build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DTARVIK_WERROR=ON -DTARVIK_BUILD_FUZZ=ON -DTARVIK_BUILD_BENCH=OFF
cmake --build "$build-fuzz" -j"$jobs" --target tarvik_fuzz
ctest --test-dir "$build-fuzz" --output-on-failure -j"$jobs" -L '^fuzz'

step "All tests passed"
