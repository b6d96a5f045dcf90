#!/usr/bin/env bash
# Fuzzes one target for a given time:  scripts/fuzz.sh <image|effect|device> <seconds> [libFuzzer flags]
# Builds the libFuzzer targets with clang into build-fuzz/ (or $TAVRIN_FUZZ_BUILD_DIR). The run
# starts from the committed seeds in fuzz/corpus/<target>/ and keeps what it finds in
# build-fuzz/fuzz/<target>-long/corpus (reused by the next long run); a crashing input is written
# to build-fuzz/fuzz/<target>-long/artifacts/. Runs on every core with -fork unless -jobs/-fork
# is given. The test command runs each target's short, fixed-length run (ctest -L fuzz).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TAVRIN_FUZZ_BUILD_DIR:-$root/build-fuzz}"
if [ $# -lt 2 ]; then
  sed -n '2,8s/^# \{0,1\}//p' "${BASH_SOURCE[0]}" >&2
  exit 2
fi
target="$1"
seconds="$2"
shift 2
source "$root/scripts/sanitizers/environment.sh"
"$root/scripts/fuzz-build.sh" "$build"
fuzzer="$build/fuzz/${target}_fuzzer"
if [ ! -x "$fuzzer" ]; then
  echo "fuzz.sh: no fuzz target '$target' (targets: $(cd "$build/fuzz" && ls -- *_fuzzer | sed 's/_fuzzer$//' | tr '\n' ' '))" >&2
  exit 2
fi
work="$build/fuzz/$target-long"
mkdir -p "$work/corpus" "$work/artifacts"
parallel=(-fork="$(nproc)")
for flag in "$@"; do
  case "$flag" in -jobs=* | -fork=* | -workers=*) parallel=() ;; esac
done
"$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/artifacts/" \
  "${parallel[@]}" "$@" "$work/corpus" "$root/fuzz/corpus/$target"
