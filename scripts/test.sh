#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test: the gcc build's suite, then,
# where clang's sanitizer runtime is installed, the suite again under the sanitizers
# (scripts/sanitize.sh; all but the Windows cross-build) and a short run of every fuzz target
# (ctest -L fuzz in build-fuzz/).
# Fails when any of them fails; each part runs even after an earlier one failed.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TAVRIN_BUILD_DIR:-$root/build}"
fuzz_build="${TAVRIN_FUZZ_BUILD_DIR:-$root/build-fuzz}"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"

failed=()
(cd "$build" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600) || failed+=("tests")

source "$root/scripts/sanitizers/environment.sh"
if clang_sanitizers_available; then
  # The Windows cross-build compiles with MinGW whatever the sanitizers: the first run covers it.
  "$root/scripts/sanitize.sh" -E '^windows_cross_build$' || failed+=("sanitized tests")
  { "$root/scripts/fuzz-build.sh" "$fuzz_build" &&
    (cd "$fuzz_build" && ctest --output-on-failure --parallel "$(nproc)" -L fuzz); } || failed+=("fuzz runs")
else
  echo "test.sh: clang's sanitizer runtime is missing; sanitized tests and fuzz runs skipped" >&2
fi

if [ ${#failed[@]} -ne 0 ]; then
  echo "test.sh: failed: ${failed[*]}" >&2
  exit 1
fi
