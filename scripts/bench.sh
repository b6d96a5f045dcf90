#!/usr/bin/env bash
# Sets up the machine, builds everything and runs the benchmarks on private 1920x1080 Xvfb
# displays, printing name=value lines: the program's own code against a raw SDL2 + OpenGL 3.3
# program doing the same work, for the still picture unsynced, a picture moving one pixel a frame
# (moving_) and the still picture at sync interval 1 (still_: CPU per second of wall time)
# (bench/frame_comparison; its options pass through: --frames N --runs N --threads N), then
# presentation with sync interval 1 (bench/present_benchmark), then the creation of a large
# effect cold and warm, each in a process of its own (bench/effect_compile_benchmark).
# The benchmarks are not tests: ctest never runs them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${TAVRIN_BUILD_DIR:-$root/build}"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
"$build/bench/frame_comparison" "$@"
"$build/bench/present_benchmark"
"$build/bench/effect_compile_benchmark"
