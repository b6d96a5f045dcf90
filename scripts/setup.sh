#!/usr/bin/env bash
# Installs every Debian package the project needs. Safe to run again: it only asks apt for
# what is missing.
set -euo pipefail

packages=(
  # building
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libepoxy-dev glslang-dev glslang-tools spirv-tools spirv-cross libspirv-cross-c-shared-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev libx11-dev libxtst-dev libxrandr-dev libxfixes-dev
  libfontconfig-dev libfreetype-dev
  # running: Mesa's GL (llvmpipe where there is no GPU), and the X core fonts SDL's message box needs
  libgl1-mesa-dri libglx-mesa0 mesa-utils xfonts-base
  # running: the default family of D3DX10 fonts
  fonts-dejavu-core fontconfig
  # tests: private X servers, window managers the boxes are tried under (xfwm4 keeps its
  # settings in xfconf, reached over a D-Bus session), keys and screenshots for the scripts
  xvfb xauth x11-utils x11-xserver-utils xdotool imagemagick
  openbox xfwm4 xfconf dbus-daemon
  # tests: a GUI library whose Win32 + Direct3D 10 example is run on the platform
  libimgui-dev
  # the Windows cross build (C++ and C programs, and an import library MinGW lacks), and the
  # sanitizer and fuzzer builds
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
  clang libclang-rt-14-dev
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
