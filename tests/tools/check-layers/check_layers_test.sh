#!/usr/bin/env bash
# Runs the layer check on a small tree with one planted breach (or none) and checks its verdict.
# Usage: check_layers_test.sh <check-layers.sh> <case>
set -euo pipefail
check="$1"
case_name="$2"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT

plant() {
  mkdir -p "$(dirname "$tree/$1")"
  printf '%s\n' "$2" >"$tree/$1"
}

# A clean tree: a GL-free backend header the front may include, a GL-bearing one it may not.
plant Tavrin/app/Main.cpp '#include <d3d10.h>'
plant platform/common/Result.h '#pragma once'
plant platform/gl/GlState.h $'#pragma once\n#include <epoxy/gl.h>'
plant platform/d3d10/backend/Handle.h $'#pragma once\n#include "common/Result.h"'
plant platform/d3d10/backend/Storage.h $'#pragma once\n#include <epoxy/gl.h>\n#include "gl/GlState.h"'
plant platform/d3d10/backend/Storage.cpp $'#include "d3d10/backend/Storage.h"\nvoid f() { glFlush(); }'
plant platform/d3d10/Buffer.h $'#pragma once\n#include "d3d10/backend/Handle.h"\n// Shown to shaders as GLSL uniform blocks.'
plant platform/d3d10/Buffer.cpp $'#include "d3d10/Buffer.h"\n#include "d3d10/backend/Storage.h"'

expected=""
case "$case_name" in
  clean_tree) ;;
  program_includes_platform)
    plant Tavrin/app/Main.cpp '#include "d3d10/Buffer.h"'
    expected='Tavrin/app/Main.cpp: includes "d3d10/Buffer.h": the program may include only the API headers' ;;
  lower_layer_includes_higher)
    plant platform/common/Result.h $'#pragma once\n#include "d3d10/Buffer.h"'
    expected='platform/common/Result.h: includes "d3d10/Buffer.h": common may use only: nothing' ;;
  window_system_header_outside_its_folders)
    plant platform/common/Result.h $'#pragma once\n#include <SDL.h>'
    expected='platform/common/Result.h: includes "<SDL.h>"' ;;
  front_includes_gl_folder)
    plant platform/d3d10/Buffer.cpp $'#include "d3d10/Buffer.h"\n#include "gl/GlState.h"'
    expected='platform/d3d10/Buffer.cpp: includes "gl/GlState.h": d3d10 may use only' ;;
  front_names_gl_type)
    plant platform/d3d10/Buffer.cpp $'#include "d3d10/Buffer.h"\nGLuint name = 0;'
    expected='platform/d3d10/Buffer.cpp:2: the d3d10 front names GL: GLuint name = 0;' ;;
  front_calls_gl)
    plant platform/d3d10/Buffer.cpp $'#include "d3d10/Buffer.h"\nvoid f() { glBindBuffer(GL_ARRAY_BUFFER, 0); }'
    expected='platform/d3d10/Buffer.cpp:2: the d3d10 front names GL' ;;
  front_header_reaches_gl_through_backend)
    plant platform/d3d10/backend/Handle.h $'#pragma once\n#include "d3d10/backend/Storage.h"'
    expected='platform/d3d10/Buffer.h: a d3d10 front header reaches GL: d3d10/Buffer.h -> d3d10/backend/Handle.h -> d3d10/backend/Storage.h -> <epoxy/gl.h>' ;;
  *)
    echo "no case $case_name" >&2
    exit 2 ;;
esac

status=0
output="$(bash "$check" "$tree" 2>&1)" || status=$?
if [[ -z "$expected" ]]; then
  [[ "$status" == 0 ]] || { echo "the clean tree failed the check:"; echo "$output"; exit 1; }
  exit 0
fi
[[ "$status" != 0 ]] || { echo "the check passed a tree with: $expected"; exit 1; }
grep -qF -- "$expected" <<<"$output" || { echo "the check failed without naming: $expected"; echo "$output"; exit 1; }
