#!/bin/bash
# usage: forbidden-include.sh CMAKE CHECK_SCRIPT CXX FRAME_LAYER_DIR SOURCE_ROOT
set -u
cmake=$1 check=$2 cxx=$3 layer=$4 root=$5
work=$(mktemp -d "${TMPDIR:-/tmp}/layers-$$-XXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

printf '#include "game/frame/level/LevelRegistry.hpp"\n#include "game/match/MatchClassesReferences.hpp"\n' >"$work/ReachesUp.cpp"
printf '#include "game/frame/level/LevelRegistry.hpp"\n#include "engine/core/Behaviour.hpp"\n' >"$work/StaysDown.cpp"

rules() { # rules file for a frame module made of one file
    printf 'set(VOND_MODULE dunewave_frame)\nset(VOND_DECLARED_IN game/frame/CMakeLists.txt)\n' >"$work/$1.cmake"
    printf 'set(VOND_SOURCE_ROOT %s)\nset(VOND_ALLOWED engine game/frame)\nset(VOND_FILES %s)\n' \
        "$work" "$work/$1.cpp" >>"$work/$1.cmake"
}

rules ReachesUp
if out=$("$cmake" -DVOND_RULES="$work/ReachesUp.cmake" -P "$check" 2>&1); then
    fail "the layer check let the frame include the match: $out"
fi
grep -qF 'ReachesUp.cpp: error: forbidden include "game/match/MatchClassesReferences.hpp": dunewave_frame may include only from engine/, game/frame/' <<<"$out" ||
    fail "the layer check's message does not name the file, the include and the allowed folders: $out"
grep -qF 'LevelRegistry' <<<"$out" && fail "the layer check named an allowed include: $out"

rules StaysDown
out=$("$cmake" -DVOND_RULES="$work/StaysDown.cmake" -P "$check" 2>&1) || fail "the layer check refused allowed includes: $out"

# The include folder itself: the match is not there to be found, the frame and the engine are.
[ -d "$layer" ] || fail "no include folder at $layer"
if out=$("$cxx" -std=c++20 -fsyntax-only -I"$layer" "$work/ReachesUp.cpp" 2>&1); then
    fail "the frame's include folder shows the match"
fi
grep -qF 'game/match/MatchClassesReferences.hpp: No such file or directory' <<<"$out" ||
    fail "the compiler failed for another reason: $out"
out=$("$cxx" -std=c++20 -fsyntax-only -I"$layer" "$work/StaysDown.cpp" 2>&1) || fail "allowed includes do not compile: $out"

# The real frame passes its own check (the build runs it too; this says which module broke).
"$cmake" -DVOND_RULES="$layer.rules.cmake" -P "$check" || fail "game/frame includes across a layer"
echo "layers hold"
