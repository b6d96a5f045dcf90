#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again: it only asks apt for
# what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libepoxy-dev libgl1-mesa-dri libglx-mesa0 mesa-utils
  glslang-dev glslang-tools spirv-cross libspirv-cross-c-shared-dev
  libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils x11-xserver-utils libx11-dev libxtst-dev libxrandr-dev libxfixes-dev xdotool
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev
  clang libclang-rt-14-dev
  imagemagick
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
