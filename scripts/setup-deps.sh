#!/usr/bin/env bash
# Installs the Debian packages Dunewave builds against, only those missing.
set -euo pipefail
pkgs=(build-essential cmake ninja-build pkg-config clang-format
      libsdl2-dev libsdl2-ttf-dev libepoxy-dev libglm-dev nlohmann-json3-dev
      libsqlite3-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
      libfontconfig-dev fonts-dejavu-core libegl-mesa0 libgl1-mesa-dri
      xvfb xdotool imagemagick # the window tests: a private X server, its windows found, their pixels read
      clang libclang-rt-14-dev) # scripts/fuzz.sh: libFuzzer targets for the data readers
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
