// libFuzzer target for every reader of the game's JSON data and for the match
// data loader, one reader per run, picked by DUNEWAVE_FUZZ_READER (the names
// in kReaders). Besides the sanitizers' findings, a reader that refuses its
// input must say why and name the file, and one that accepts it must hand
// back data that passes its own validation. scripts/fuzz.sh builds and runs it.

#include "engine/animation/AnimatorControllerData.hpp"
#include "engine/core/Log.hpp"
#include "game/ads/AdsSettings.hpp"
#include "game/customisation/catalogue/Catalogue.hpp"
#include "game/customisation/upgrades/UpgradeDataLoader.hpp"
#include "game/frame/audio/AudioMixData.hpp"
#include "game/frame/level/LevelList.hpp"
#include "game/league/model/LeagueData.hpp"
#include "game/league/model/LeagueStoreFormat.hpp"
#include "game/league/names/MarkovWordlist.hpp"
#include "game/league/tournament/TournamentData.hpp"
#include "game/match/MatchDataLoader.hpp"

#include <algorithm>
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
// Handed to the parsers as the file name; CheckRefusal looks for it in their messages.
constexpr const char* kFile = "Fuzzed.json";

// A refusal with no reason, or one that does not name the file, is a finding too.
template <typename T> void CheckRefusal(const std::optional<T>& value, const std::string& error) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // "Fuzzed.json: bad number" passes; "bad number in Fuzzed.json" and an empty text do not.
    if (!value && error.rfind(kFile, 0) != 0) {
        std::fprintf(stderr, "refused without naming the file: '%s'\n", error.c_str());
        // libFuzzer counts an abort as a crash and keeps the input that caused it.
        std::abort();
    }
}

// The parser is a template argument, so each use becomes a plain function of one string_view that
// fits the table of readers below.
template <auto Parse> void Reader(std::string_view text) {
    std::string error;
    // The error goes in by reference, so the check sees what Parse wrote, whichever argument is
    // evaluated first.
    CheckRefusal(Parse(text, kFile, &error), error);
}

// FromJson is given no file name, so a refusal needs only some reason. Accepted data goes through
// Validate, which returns a problem or nothing.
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

// Does not return, so code after a failed check may rely on the condition: Upgrades uses a table's
// pointer only past its null test.
[[noreturn]] void Finding(const char* what) {
    std::fprintf(stderr, "accepted data that breaks its reader's promise: %s\n", what);
    std::abort();
}

// The limits the header promises for an accepted ladder.
void League(std::string_view text) {
    using Vond::LeagueSystem::LeagueData;
    std::string error;
    const std::optional<LeagueData> data = LeagueData::Parse(text, kFile, &error);
    CheckRefusal(data, error);
    if (!data) {
        return;
    }
    // The two orders together must fit the player count: with 10 players, 6 and 5 would be a
    // finding, since 11 is more than 10.
    if (data->Leagues.empty() || data->LeaguePlayerCount < 2 || data->NextLeagueOrder < 1 ||
        data->PrevLeagueOrder < 1 ||
        data->NextLeagueOrder + data->PrevLeagueOrder > data->LeaguePlayerCount || data->SetGoalCount < 1) {
        Finding("a ladder outside its limits");
    }
    // Compares each pair once, by starting the inner loop just after the outer index.
    for (std::size_t i = 0; i < data->Leagues.size(); ++i) {
        for (std::size_t j = i + 1; j < data->Leagues.size(); ++j) {
            if (data->Leagues[i].LeagueID == data->Leagues[j].LeagueID) {
                Finding("a league ID twice");
            }
        }
    }
}

// An accepted chain is used the way the league uses it: a name drawn from it, and
// its own text read back.
void NameChain(std::string_view text) {
    using Vond::LeaderBoard::Runtime::MarkovWordlist;
    std::string error;
    std::optional<MarkovWordlist> list = MarkovWordlist::Parse(text, kFile, &error);
    CheckRefusal(list, error);
    if (!list) {
        return;
    }
    // A fixed seed makes the same input draw the same name, so a finding can be repeated.
    list->SetRandomSeed(7);
    // A name of 10 passes and one of 11 is a finding; the lower bound is not checked.
    if (list->GenerateName(3, 10).size() > 10) {
        Finding("a name longer than asked for");
    }
    // Only asks that the written text is accepted again; the two chains are not compared.
    if (!MarkovWordlist::Parse(list->ToJson(), kFile, &error)) {
        std::fprintf(stderr, "its own text is refused: %s\n", error.c_str());
        Finding("a chain that does not read back");
    }
}

// The stored model names no file: a refusal needs a reason, and what it accepts
// must come back from its own writer's text.
void StoredOrders(std::string_view text) {
    using Vond::LeagueSystem::LeagueStoreFormat;
    std::string error;
    const auto holder = LeagueStoreFormat::Read(text, &error);
    if (!holder) {
        if (error.empty()) {
            // Finding's fixed message speaks of accepted data, so this text starts with "none" to
            // show that here nothing was accepted.
            Finding("(none: a refusal without a reason)");
        }
        return;
    }
    // The holder was accepted, so its own written form must be as well. As with the name chain,
    // the contents are not compared.
    if (!LeagueStoreFormat::Read(LeagueStoreFormat::Write(*holder), &error)) {
        std::fprintf(stderr, "its own text is refused: %s\n", error.c_str());
        Finding("a model that does not read back");
    }
}

void Tournament(std::string_view text) {
    using Vond::LeagueSystem::TournamentData;
    std::string error;
    const auto data = TournamentData::Parse(text, kFile, &error);
    CheckRefusal(data, error);
    if (!data) {
        return;
    }
    const auto& names = data->CountryNames;
    // Flags go with names by count, so 30 names with 29 flags would be a finding. "USA" must not
    // be among the names, and there must be at least kOpponents of them.
    if (names.size() < static_cast<std::size_t>(TournamentData::kOpponents) ||
        data->CountryFlags.size() != names.size() || data->Tiers.empty() ||
        std::find(names.begin(), names.end(), "USA") != names.end()) {
        Finding("a tournament the ladder cannot be drawn from");
    }
}

// Every level a player can own must stay within what the match accepts, and its price be payable.
void Upgrades(std::string_view text) {
    using Vond::Customisation::UpgradeDataLoader;
    std::string error;
    const auto tables = UpgradeDataLoader::Parse(text, kFile, &error);
    CheckRefusal(tables, error);
    if (!tables) {
        return;
    }
    // The pointers are borrowed from the parsed tables, which live until the function ends. Each
    // kind carries its own limits, so one loop can check all three.
    const struct {
        const Vond::Customisation::UpgradeData* data;
        float minimum, maximum;
    } kinds[] = {{tables->Speed.get(), UpgradeDataLoader::kMinSpeed, UpgradeDataLoader::kMaxSpeed},
                 {tables->Power.get(), UpgradeDataLoader::kMinPower, UpgradeDataLoader::kMaxPower},
                 {tables->Accuracy.get(), UpgradeDataLoader::kMinAccuracy, UpgradeDataLoader::kMaxAccuracy}};
    for (const auto& kind : kinds) {
        if (!kind.data || kind.data->Upgrade.empty()) {
            Finding("a table without levels");
        }
        // Runs to the highest level that can be stored, not to the table's length, so a short
        // table is also asked for levels past its last entry. The price is worked out just to see
        // that it can be; its value is not judged.
        for (int level = 0; level <= Vond::Customisation::UpgradeData::kMaxStoredLevel; ++level) {
            const float value = kind.data->CheckUpgrade(level).Value;
            // Written as "not inside" on purpose: with not-a-number both comparisons are false, so
            // it counts as a finding, while a test for below or above would let it through.
            if (!(value >= kind.minimum && value <= kind.maximum)) {
                Finding("a level outside what the match accepts");
            }
            (void)kind.data->PriceToPay(level);
        }
    }
}

void Wardrobe(std::string_view text) {
    using Vond::Customisation::Catalogue;
    std::string error;
    const auto catalogue = Catalogue::Parse(text, kFile, &error);
    CheckRefusal(catalogue, error);
    if (!catalogue) {
        return;
    }
    // The order matters: the number of colour categories is checked before the clothes colours are
    // indexed, and a mismatch there ends the condition early. Each clothes colour needs exactly
    // one locked entry.
    if (catalogue->Items.size() != Catalogue::kItemCategoryCount ||
        catalogue->Colours.size() != Catalogue::kColourCategoryCount ||
        catalogue->LockedColours.size() != catalogue->Colours[Catalogue::kClothesColour].GetColors().size()) {
        Finding("a catalogue without its categories");
    }
    (void)catalogue->SavedValueRules();
}

// This parser reports no error text here and its result is dropped, so only a crash or a sanitizer
// report counts as a finding.
void MixData(std::string_view text) {
    (void)Vond::Managers::Audio::AudioMixData::Parse(text, kFile);
}

// As with the mix data, the result is ignored; reading the text to the end is the whole test.
void Levels(std::string_view text) {
    (void)Vond::Managers::Scene::LevelList::FromJson(text);
}

// The loader reads a folder: the input is the nine files' texts, split at NUL bytes, in this order.
const char* const kMatchFiles[] = {
    MatchDataLoader::kBallShotHeight, MatchDataLoader::kCharacterMove, MatchDataLoader::kMatchCamera,
    MatchDataLoader::kPlayerMove,     MatchDataLoader::kPlayerGroup,   MatchDataLoader::kReactions,
    MatchDataLoader::kServes,         MatchDataLoader::kEnemyTiers,    MatchDataLoader::kAthleteAnimator};

void Loader(std::string_view text) {
    // Built once per process. The process id keeps fuzzers running side by side from overwriting
    // each other's files.
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("dunewave-fuzz-" + std::to_string(::getpid()));
    // Called on every run; a folder that already exists is not an error.
    std::filesystem::create_directories(folder);
    for (const char* name : kMatchFiles) {
        // Without a NUL left, find gives npos, and the minimum turns that into the rest of the
        // text.
        const std::size_t end = std::min(text.find('\0'), text.size());
        // The temporary stream closes at the end of the statement, so the text is on file before
        // LoadAll opens it. Truncating removes what a longer earlier input left behind.
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(end));
        // Also skips the NUL, but not past the end. For "ab", NUL, "c" the first file gets "ab",
        // the second "c", and the other seven are written empty, so files from an earlier run are
        // not reused.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    std::string error;
    // Any of the nine files can be at fault, so the message only has to be there; it is not
    // checked for a name.
    if (!MatchDataLoader::LoadAll(folder.string(), &error) && error.empty()) {
        std::fprintf(stderr, "the loader refused the data without a reason\n");
        std::abort();
    }
}

// Pairs a name with a function that takes the raw input and returns only if it found nothing
// wrong.
struct Entry {
    const char* name;
    void (*read)(std::string_view);
};
// A new reader needs a row here to be selectable; the start-up message lists its names from this
// table too.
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
    {"AdsSettings", Reader<&Vond::Ads::AdsSettings::Parse>},
    {"LeagueData", League},
    {"NameChain", NameChain},
    {"LeagueOrders", StoredOrders},
    {"TournamentData", Tournament},
    {"Upgrades", Upgrades},
    {"Catalogue", Wardrobe},
};

// Set once during initialisation, before the first input, and only read after that.
void (*chosen)(std::string_view) = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("DUNEWAVE_FUZZ_READER");
    for (const Entry& entry : kReaders) {
        // getenv gives null when the variable is unset, and strcmp must not be given that, so the
        // name is tested first. The match is exact, including case.
        if (name && std::strcmp(name, entry.name) == 0) {
            chosen = entry.read;
        }
    }
    // An unset or unknown name ends the run with the list of valid ones, so the input function can
    // call the chosen reader without a null check.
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

// Called once per input. The bytes have no closing NUL and may contain some, so the length travels
// with them in the string_view.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosen(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
