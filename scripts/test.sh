#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite, with no display needed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=Debug -DTARVIK_WERROR=ON -DTARVIK_BUILD_BENCH=ON
cmake --build build-tests -j"$(nproc)"
ctest --test-dir build-tests --output-on-failure -j"$(nproc)"
