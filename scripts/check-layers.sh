#!/usr/bin/env bash
# Checks that includes run one way: in platform/ a folder includes only headers of the folders
# beneath it, the program includes nothing of the platform but its public headers, and the
# platform nothing of the program; and that GL stays in the d3d10 backend, out of the front.
# Prints each include that breaks this and fails.
set -euo pipefail
root="$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)"

# What each folder may include besides itself, lowest layer first.
declare -A uses=(
  [common]=""
  [gl]="common"
  [win32/kernel]="common"
  [win32/files]="common win32/kernel"
  [win32/modules]="common win32/kernel win32/files"
  [win32/winmm]="common win32/kernel win32/files"
  [win32/shell]="common win32/kernel"
  [win32/crt]="common"
  [win32]="common gl win32/kernel win32/files win32/modules"
  [win32/xinput]="common win32"
  [win32/dwm]="common win32"
  [win32/messagebox]="common gl win32"
  [dxgi]="common win32"
  [d3d10]="common win32 dxgi d3d10/states d3d10/backend"
  [d3d10/states]="common d3d10 d3d10/backend"
  [d3d10/backend]="common gl win32 dxgi d3d10 d3d10/states"
  [d3dx10/hlsl]="common"
  [d3dx10/fx]="common d3dx10/hlsl"
  [d3dx10/shader]="common d3dx10/hlsl d3dx10/fx"
  [d3dx10/effect]="common d3dx10/hlsl d3dx10/fx d3dx10/shader"
  [d3dx10/image]="common"
  [d3dx10/math]="common"
  [d3dx10/sprite]="common"
  [d3dx10/font]="common"
  [d3dx10/mesh]="common"
  [d3dx10/async]="common d3dx10/image"
  [d3dx10]="common d3dx10/hlsl d3dx10/fx d3dx10/shader d3dx10/effect d3dx10/image d3dx10/math d3dx10/sprite d3dx10/font d3dx10/mesh d3dx10/async"
  [modules]="common gl win32 win32/kernel win32/modules dxgi d3d10 d3dx10"
  [entry]="common gl win32 win32/kernel win32/messagebox dxgi d3d10 d3d10/states d3d10/backend d3dx10 d3dx10/hlsl d3dx10/fx d3dx10/shader d3dx10/effect d3dx10/image d3dx10/math d3dx10/sprite d3dx10/font d3dx10/mesh d3dx10/async"
)
# The test interface reaches every layer; its own public headers live under testing/include/platform.
uses[testing]="${uses[entry]} platform"
# The folders that may include the window system's and GL's own headers (SDL, Xlib, epoxy, GL);
# every other folder reaches them only through these.
window_system_folders=" gl win32 win32/messagebox win32/xinput d3d10/backend "

# The folder a quoted include or a source file belongs to: its directory below platform/.
folder_of() {
  local path="$1"
  path="${path%/*}"
  echo "$path"
}

breaks=0
report() {
  echo "$1: includes \"$2\": $3" >&2
  breaks=$((breaks + 1))
}
breach() {
  echo "$1: $2" >&2
  breaks=$((breaks + 1))
}

while IFS= read -r file; do
  relative="${file#"$root"/platform/}"
  own="$(folder_of "$relative")"
  if [[ -z "${uses[$own]+set}" ]]; then
    report "platform/$relative" "" "the folder $own has no place in the layer order"
    continue
  fi
  if [[ "$window_system_folders" != *" $own "* ]]; then
    while IFS= read -r header; do
      report "platform/$relative" "<$header>" "SDL, X11, epoxy and GL headers belong to:$window_system_folders"
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\(\(SDL\|X11\/\|epoxy\/\|GL\/\)[^>]*\)>.*/\1/p' "$file")
  fi
  while IFS= read -r included; do
    target="$(folder_of "$included")"
    [[ "$target" == "$own" || "$included" != */* ]] && continue
    allowed=" ${uses[$own]} "
    if [[ "$allowed" != *" $target "* ]]; then
      report "platform/$relative" "$included" "$own may use only: ${uses[$own]:-nothing}"
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find "$root/platform" -path "$root/platform/include" -prune -o \
              -path "$root/platform/testing/include" -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print | sort)

# The d3d10 front (d3d10/ and its states/) validates and records; GL is the backend's alone. A
# front file names no GL type, constant or call, and a front header reaches no GL or
# window-system header through the headers it includes, so nothing that includes the front
# sees GL.
gl_identifier='\bGL[a-z]+\b|\bGL_[A-Z0-9_]+|\bgl[A-Z][A-Za-z0-9]*[[:space:]]*\(|\bgl\('
while IFS=: read -r file number line; do
  breach "${file#"$root"/}:$number" "the d3d10 front names GL: ${line#"${line%%[![:space:]]*}"}"
done < <(grep -nE "$gl_identifier" "$root"/platform/d3d10/*.{h,cpp} "$root"/platform/d3d10/states/*.{h,cpp} 2>/dev/null || true)

# Why `header` reaches GL: the chain of includes down to a GL or window-system header, or
# nothing when it reaches none. Remembered per header.
declare -A reaches=()
gl_reach() {
  local header="$1"
  if [[ -n "${reaches[$header]+set}" ]]; then
    echo "${reaches[$header]}"
    return
  fi
  reaches[$header]=""
  local found="" included chain
  if [[ "$header" == gl/* ]]; then
    found="$header"
  elif [[ -f "$root/platform/$header" ]]; then
    local system
    system="$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*<\(\(SDL\|X11\/\|epoxy\/\|GL\/\)[^>]*\)>.*/\1/p' \
      "$root/platform/$header" | head -n 1)"
    if [[ -n "$system" ]]; then
      found="$header -> <$system>"
    else
      while IFS= read -r included; do
        chain="$(gl_reach "$included")"
        if [[ -n "$chain" ]]; then
          found="$header -> $chain"
          break
        fi
      done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$root/platform/$header")
    fi
  fi
  reaches[$header]="$found"
  echo "$found"
}
for file in "$root"/platform/d3d10/*.h "$root"/platform/d3d10/states/*.h; do
  [[ -f "$file" ]] || continue
  header="${file#"$root"/platform/}"
  chain="$(gl_reach "$header")"
  [[ -n "$chain" ]] && breach "platform/$header" "a d3d10 front header reaches GL: $chain"
done

# The program sees the platform only through the API headers, and the platform never the program.
platform_folders="common|win32|gl|d3d10|dxgi|d3dx10|modules|entry|testing"
while IFS=: read -r file _ line; do
  report "${file#"$root"/}" "$(sed 's/.*"\(.*\)".*/\1/' <<<"$line")" "the program may include only the API headers"
done < <(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"($platform_folders)/" "$root/Tavrin" || true)
while IFS=: read -r file _ line; do
  report "${file#"$root"/}" "$(sed 's/.*"\(.*\)".*/\1/' <<<"$line")" "the platform may not include the program"
done < <(grep -rnE "^[[:space:]]*#[[:space:]]*include[[:space:]]*\"(app|render)/" "$root/platform" || true)

if ((breaks > 0)); then
  echo "check-layers.sh: $breaks breach(es) of the layer order" >&2
  exit 1
fi
echo "check-layers.sh: every include runs down the layer order"
