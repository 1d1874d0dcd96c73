#!/usr/bin/env bash
# Installs the Debian 12 packages the game, its tools and its tests need; with --game only
# what building and playing the game needs.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libpng-dev nlohmann-json3-dev)
if [ "${1:-}" != "--game" ]; then
  packages+=(
    clang-format clang-tidy cppcheck clang libclang-rt-14-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils openbox imagemagick desktop-file-utils appstream
  )
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
