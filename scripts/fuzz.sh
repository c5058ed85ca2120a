#!/usr/bin/env bash
# Fuzzes every reader of the game's JSON data and the match data loader with
# libFuzzer (clang, AddressSanitizer and UndefinedBehaviorSanitizer), each for
# a short fixed time from a seed corpus made of the shipped files in assets/.
# The target is tests/fuzz/DataFuzz.cpp, built from the readers' own sources
# only, so the build stays small. A finding stops the script with the crashing
# input kept in build/fuzz/<reader>/ (replay: DUNEWAVE_FUZZ_READER=<reader>
# build/fuzz/data_fuzz <file>). CI runs it with the default time.
#
#   ./scripts/fuzz.sh [seconds per reader, default 12] [reader ...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-12}"
shift || true
./scripts/setup-deps.sh
cxx=$(command -v clang++-14 || command -v clang++) || { echo "fuzz: clang++ is not installed" >&2; exit 1; }
out=build/fuzz
mkdir -p "$out/obj"

sources=(tests/fuzz/DataFuzz.cpp game/match/MatchDataLoader.cpp game/frame/utility/JsonFields.cpp
         game/frame/audio/AssetRoot.cpp engine/core/Log.cpp engine/animation/AnimatorControllerData.cpp
         game/frame/audio/AudioMixData.cpp game/frame/level/LevelList.cpp game/match/detail/EaseNames.cpp)
flags=(-std=c++20 -O1 -g -I. -fno-omit-frame-pointer -ffunction-sections -fsanitize=address,undefined -fno-sanitize-recover=undefined)
objects=()
pids=()
for source in "${sources[@]}"; do
    object="$out/obj/$(echo "$source" | tr / _).o"
    objects+=("$object")
    if [ ! -f "$object" ] || [ "$source" -nt "$object" ] || [ -n "$(find "$(dirname "$source")" engine/core game/match -name '*.hpp' -newer "$object" 2>/dev/null | head -1)" ]; then
        "$cxx" "${flags[@]}" -fsanitize=fuzzer-no-link -c "$source" -o "$object" &
        pids+=($!)
    fi
done
for pid in "${pids[@]}"; do wait "$pid"; done
# The loaders find their default folder through the runtime, which the fuzzed calls never use: the
# debug build's engine core library (GCC's, without the fuzzer's instrumentation) answers the link.
cmake --preset debug >/dev/null
cmake --build --preset debug --target vond_core >/dev/null
"$cxx" "${flags[@]}" -fsanitize=fuzzer -Wl,--gc-sections "${objects[@]}" build/debug/modules/engine_core/libvond_core.a \
    -o "$out/data_fuzz"

readers=("$@")
[ ${#readers[@]} -gt 0 ] || readers=(BallShotHeightData CharacterMoveData MatchCameraData PlayerMoveData PlayerGroupData
                                      BallReactionInfos ServiceInfos EnemyDifficultyData AthleteAnimator AudioMixData
                                      LevelList MatchDataLoader)
seed_of() {
    case "$1" in
    AudioMixData) echo assets/audio/AudioMixData.json ;;
    LevelList) ;; # no shipped file: the seed is written below
    MatchDataLoader) ;;
    *) echo "assets/match/$1.json" ;;
    esac
}
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
failed=()
for reader in "${readers[@]}"; do
    corpus="$out/$reader/corpus"
    rm -rf "$out/$reader/crashes"
    mkdir -p "$corpus" "$out/$reader/crashes"
    seed=$(seed_of "$reader")
    if [ -n "$seed" ]; then
        cp "$seed" "$corpus/seed.json"
    elif [ "$reader" = LevelList ]; then
        printf '{"levels":[0,1,2]}' >"$corpus/seed.json"
        printf '[]' >"$corpus/empty.json"
    else # the loader: the nine files in the loader's order, NUL between them
        : >"$corpus/seed"
        for f in BallShotHeightData CharacterMoveData MatchCameraData PlayerMoveData PlayerGroupData \
                 BallReactionInfos ServiceInfos EnemyDifficultyData AthleteAnimator; do
            cat "assets/match/$f.json" >>"$corpus/seed"
            printf '\0' >>"$corpus/seed"
        done
    fi
    code=0
    DUNEWAVE_FUZZ_READER="$reader" "$out/data_fuzz" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
        -rss_limit_mb=2048 -artifact_prefix="$out/$reader/crashes/" -print_final_stats=1 "$corpus" \
        >"$out/$reader/log.txt" 2>&1 || code=$?
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/$reader/log.txt" | grep -o '[0-9]*$' || echo '?')
    cov=$(grep -o 'cov: [0-9]*' "$out/$reader/log.txt" | tail -1 || true)
    if [ "$code" -ne 0 ]; then
        echo "FAIL $reader: exit $code, input in $out/$reader/crashes/ ($(grep -m1 -E 'ERROR|runtime error|abort|refused|accepted' "$out/$reader/log.txt" || true))"
        failed+=("$reader")
    else
        echo "ok   $reader: $runs runs in $seconds s, $cov"
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: ${#failed[@]} readers failed: ${failed[*]}" >&2
    exit 1
fi
