#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Korvane need.
# Only missing packages are installed; the package lists are refreshed once, and
# only when something is missing.
set -euo pipefail

packages=(
  g++ make cmake ninja-build ccache pkg-config
  qt6-base-dev libfontconfig-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
  libopencv-dev liblapack-dev libblas-dev libglx-dev libtbb-dev libjpeg62-turbo-dev libpng-dev libtiff-dev cimg-dev libboost-dev cxxtest
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev lld
  poppler-utils unrtf fonts-dejavu-core fonts-liberation2 xvfb xauth libxcb1-dev locales
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing${sudo_cmd:+ through sudo}: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locale test switches the process to a comma-decimal locale.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  "${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
