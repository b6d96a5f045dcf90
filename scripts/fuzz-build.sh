#!/usr/bin/env bash
# Configures and builds the libFuzzer targets with clang into the given directory (default
# build-fuzz/). Only the layer and the fuzzers are built; the tests stay in the gcc build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-${TAVRIN_FUZZ_BUILD_DIR:-$root/build-fuzz}}"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVRIN_BUILD_FUZZERS=ON -DTAVRIN_BUILD_TESTS=OFF -DTAVRIN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target fuzzers
