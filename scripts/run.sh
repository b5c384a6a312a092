#!/usr/bin/env bash
# Sets up, builds and starts the editor.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTARVIK_BUILD_BENCH=OFF
cmake --build build -j"$(nproc)" --target tarvik
exec ./build/app/tarvik "$@"
