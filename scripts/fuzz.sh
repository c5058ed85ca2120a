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
         game/frame/audio/AudioMixData.cpp game/frame/level/LevelList.cpp game/match/detail/EaseNames.cpp
         game/ads/AdsSettings.cpp game/league/detail/StrictJson.cpp game/league/model/LeagueID.cpp
         game/league/model/LeagueData.cpp game/league/model/LeagueStoreFormat.cpp
         game/league/names/MarkovWordlist.cpp game/league/tournament/TournamentData.cpp
         game/customisation/upgrades/UpgradeDataLoader.cpp game/customisation/upgrades/UpgradeData.cpp
         game/customisation/catalogue/Catalogue.cpp)
flags=(-std=c++20 -O1 -g -I. -fno-omit-frame-pointer -ffunction-sections -fsanitize=address,undefined -fno-sanitize-recover=undefined)
objects=()
pids=()
for source in "${sources[@]}"; do
    object="$out/obj/$(echo "$source" | tr / _).o"
    objects+=("$object")
    if [ ! -f "$object" ] || [ "$source" -nt "$object" ] || [ -n "$(find "$(dirname "$source")" engine/core game/match -name '*.hpp' -newer "$object" 2>/dev/null | head -1)" ]; then
        if [ ${#pids[@]} -ge 6 ]; then # six at a time: the machine is shared
            wait "${pids[0]}"
            pids=("${pids[@]:1}")
        fi
        "$cxx" "${flags[@]}" -fsanitize=fuzzer-no-link -c "$source" -o "$object" &
        pids+=($!)
    fi
done
for pid in "${pids[@]}"; do wait "$pid"; done
# The loaders find their default folder through the runtime, and the upgrades and the catalogue keep
# the player's choices in the saved settings, neither of which the fuzzed calls use: the debug build's
# frame library and the engine's it needs (GCC's, without the fuzzer's instrumentation) answer the link.
cmake --preset debug >/dev/null
libs=(game_frame/libdunewave_frame.a engine_audio/libvond_audio.a engine_tween/libvond_tween.a
      engine_store/libvond_store.a engine_core/libvond_core.a)
cmake --build --preset debug -j6 --target dunewave_frame vond_audio vond_tween vond_store vond_core >/dev/null
"$cxx" "${flags[@]}" -fsanitize=fuzzer -Wl,--gc-sections "${objects[@]}" "${libs[@]/#/build/debug/modules/}" -lsqlite3 \
    -o "$out/data_fuzz"

readers=("$@")
[ ${#readers[@]} -gt 0 ] || readers=(BallShotHeightData CharacterMoveData MatchCameraData PlayerMoveData PlayerGroupData
                                      BallReactionInfos ServiceInfos EnemyDifficultyData AthleteAnimator AudioMixData
                                      LevelList MatchDataLoader AdsSettings LeagueData NameChain LeagueOrders
                                      TournamentData Upgrades Catalogue)
seed_of() {
    case "$1" in
    AudioMixData) echo assets/audio/AudioMixData.json ;;
    AdsSettings) echo assets/ads/AdsSettings.json ;;
    LeagueData | NameChain | TournamentData) echo "assets/league/$1.json" ;;
    Upgrades | Catalogue) echo "assets/customisation/$1.json" ;;
    LevelList | LeagueOrders) ;; # no shipped file: the seed is written below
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
    elif [ "$reader" = LeagueOrders ]; then # a saved two-league ladder: the player and one team in each
        row() { # priority order nick point league
            printf '{"Priority":%s,"PrevOrder":%s,"Order":%s,"CountryID":0,"Nick":"%s","PrevPoint":0,"Point":%s,' "$1" "$2" "$2" "$3" "$4"
            printf '"WinCount":1,"LoseCount":0,"GoalCount":15,"GoalConceded":9,"GoalAverage":6,"PrevLeagueID":"%s","LeagueID":"%s"}' "$5" "$5"
        }
        { printf '{"Leagues":[{"LeagueMetaData":{"LeagueID":"League1","LeagueName":"Sand"},"orders":['
          row 1 1 Player 3 League1; printf ','; row 0 2 kelora 0 League1
          printf ']},{"LeagueMetaData":{"LeagueID":"League2","LeagueName":"Surf"},"orders":['
          row 0 1 marvin 3 League2; printf ']}]}'; } >"$corpus/seed.json"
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
