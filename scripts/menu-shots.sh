#!/usr/bin/env bash
# Shots of every main screen for looking at, at the 9:16 reference size and at
# a 9:19.5 phone with a notch (the desktop has none, so --safe-area reports one).
# Usage: scripts/menu-shots.sh DUNEWAVE_BINARY OUTPUT_DIR
set -euo pipefail
game="${1:?usage: menu-shots.sh DUNEWAVE_BINARY OUTPUT_DIR}"
out="${2:?usage: menu-shots.sh DUNEWAVE_BINARY OUTPUT_DIR}"
script="$(cd "$(dirname "$0")" && pwd)/menu-shots/screens.script"
for shape in "1080x1920 0" "1080x2340 132"; do
    read -r size notch <<<"$shape"
    dir="$out/$size"
    save="$(mktemp -d)"
    mkdir -p "$dir"
    # The script names bare files: they land in the folder it runs in.
    (cd "$dir" && SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER=dummy \
        "$game" --window "$size" --safe-area "$notch" --seed 3 --data-dir "$save" --script "$script")
    rm -rf "$save"
done
