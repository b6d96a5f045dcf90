#!/usr/bin/env bash
# Builds the program and the whole test suite with clang under AddressSanitizer,
# UndefinedBehaviorSanitizer and LeakSanitizer into build-sanitize/ (or
# $TAVRIN_SANITIZE_BUILD_DIR) and runs every test. Extra arguments go to ctest (-L unit, -R name).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TAVRIN_SANITIZE_BUILD_DIR:-$root/build-sanitize}"
source "$root/scripts/sanitizers/environment.sh"
if ! clang_sanitizers_available; then
  echo "sanitize.sh: clang cannot link sanitized programs (install libclang-rt-14-dev)" >&2
  exit 1
fi
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVRIN_SANITIZE=ON -DTAVRIN_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 900 "$@"
