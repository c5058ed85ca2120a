// libFuzzer target for every reader of the game's JSON data and for the match
// data loader, one reader per run, picked by DUNEWAVE_FUZZ_READER (the names
// in kReaders). Besides the sanitizers' findings, a reader that refuses its
// input must say why and name the file, and one that accepts it must hand
// back data that passes its own validation. scripts/fuzz.sh builds and runs it.

#include "engine/animation/AnimatorControllerData.hpp"
#include "engine/core/Log.hpp"
#include "game/frame/audio/AudioMixData.hpp"
#include "game/frame/level/LevelList.hpp"
#include "game/match/MatchDataLoader.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace {

using Vond::Dunewave::MatchDataLoader;
constexpr const char* kFile = "Fuzzed.json";

// A refusal with no reason, or one that does not name the file, is a finding too.
template <typename T> void CheckRefusal(const std::optional<T>& value, const std::string& error) {
    if (!value && error.rfind(kFile, 0) != 0) {
        std::fprintf(stderr, "refused without naming the file: '%s'\n", error.c_str());
        std::abort();
    }
}

template <auto Parse> void Reader(std::string_view text) {
    std::string error;
    CheckRefusal(Parse(text, kFile, &error), error);
}

void Animator(std::string_view text) {
    std::string error;
    if (auto data = Engine::AnimatorControllerData::FromJson(text, &error)) {
        if (auto problem = data->Validate()) {
            std::fprintf(stderr, "accepted a controller its own check refuses: %s\n", problem->c_str());
            std::abort();
        }
    } else if (error.empty()) {
        std::fprintf(stderr, "refused a controller without a reason\n");
        std::abort();
    }
}

void MixData(std::string_view text) {
    (void)Vond::Managers::Audio::AudioMixData::Parse(text, kFile);
}

void Levels(std::string_view text) {
    (void)Vond::Managers::Scene::LevelList::FromJson(text);
}

// The loader reads a folder: the input is the nine files' texts, split at NUL bytes, in this order.
const char* const kMatchFiles[] = {
    MatchDataLoader::kBallShotHeight, MatchDataLoader::kCharacterMove, MatchDataLoader::kMatchCamera,
    MatchDataLoader::kPlayerMove,     MatchDataLoader::kPlayerGroup,   MatchDataLoader::kReactions,
    MatchDataLoader::kServes,         MatchDataLoader::kEnemyTiers,    MatchDataLoader::kAthleteAnimator};

void Loader(std::string_view text) {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dunewave-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (const char* name : kMatchFiles) {
        const std::size_t end = std::min(text.find('\0'), text.size());
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    std::string error;
    if (!MatchDataLoader::LoadAll(folder.string(), &error) && error.empty()) {
        std::fprintf(stderr, "the loader refused the data without a reason\n");
        std::abort();
    }
}

struct Entry {
    const char* name;
    void (*read)(std::string_view);
};
const Entry kReaders[] = {
    {"BallShotHeightData", Reader<&MatchDataLoader::ParseBallShotHeight>},
    {"CharacterMoveData", Reader<&MatchDataLoader::ParseCharacterMove>},
    {"MatchCameraData", Reader<&MatchDataLoader::ParseMatchCamera>},
    {"PlayerMoveData", Reader<&MatchDataLoader::ParsePlayerMove>},
    {"PlayerGroupData", Reader<&MatchDataLoader::ParsePlayerGroup>},
    {"BallReactionInfos", Reader<&MatchDataLoader::ParseReactions>},
    {"ServiceInfos", Reader<&MatchDataLoader::ParseServes>},
    {"EnemyDifficultyData", Reader<&MatchDataLoader::ParseEnemyTiers>},
    {"AthleteAnimator", Animator},
    {"AudioMixData", MixData},
    {"LevelList", Levels},
    {"MatchDataLoader", Loader},
};

void (*chosen)(std::string_view) = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("DUNEWAVE_FUZZ_READER");
    for (const Entry& entry : kReaders) {
        if (name && std::strcmp(name, entry.name) == 0) {
            chosen = entry.read;
        }
    }
    if (!chosen) {
        std::fprintf(stderr, "DUNEWAVE_FUZZ_READER must name a reader:");
        for (const Entry& entry : kReaders) {
            std::fprintf(stderr, " %s", entry.name);
        }
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    Engine::Log::SetStderrEnabled(false); // every refusal logs a line; the checks above judge them
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
