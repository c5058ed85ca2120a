#include "app/GameData.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "game/ads/AdsSettings.hpp"
#include "game/customisation/catalogue/Catalogue.hpp"
#include "game/customisation/upgrades/UpgradeDataLoader.hpp"
#include "game/frame/audio/AssetRoot.hpp"
#include "game/league/model/LeagueData.hpp"
#include "game/league/names/MarkovWordlist.hpp"
#include "game/league/tournament/TournamentData.hpp"
#include "game/match/MatchDataLoader.hpp"

#include <cstdio>
#include <filesystem>

namespace Vond::App {

bool CheckGameData(Engine::Runtime& runtime) {
    // main gave --assets for the whole process before anything read data.
    auto& assets = runtime.Get<Vond::Managers::AssetRoot>();
    const std::string folder = assets.Folder("match").string();
    std::error_code ec;
    bool usable = true;
    if (!std::filesystem::is_directory(folder, ec)) {
        Engine::Log::Error("The match data folder " + folder + " does not exist");
        usable = false;
    } else {
        // Each loader logs its own error line naming the file and the field.
        usable = Vond::Dunewave::MatchDataLoader::LoadAll(folder).has_value();
        usable = Vond::Dunewave::MatchDataLoader::LoadAthleteAnimator(folder).has_value() && usable;
    }
    // The league's ladder and the name chain its teams are named from.
    const std::string league = assets.Folder("league").string();
    usable = Vond::LeagueSystem::LeagueData::Load(league) != nullptr && usable;
    usable = Vond::LeaderBoard::Runtime::MarkovWordlist::Load(league) != nullptr && usable;
    usable = Vond::LeagueSystem::TournamentData::Load(league) != nullptr && usable;
    usable = Vond::Customisation::UpgradeDataLoader::Load(
                 assets.Folder(Vond::Customisation::UpgradeDataLoader::kFolder))
                 .has_value() &&
             usable;
    // What the player can wear: the menus and every athlete read it.
    usable = Vond::Customisation::Catalogue::Load(assets.Folder("customisation")).has_value() && usable;
    // Checked in every run, adverts on or off, so a broken file is found before a player meets it.
    usable = usable && Vond::Ads::AdsSettings::Load(assets.Folder("ads")).has_value();
    if (!usable) {
        std::fprintf(stderr,
                     "dunewave: the game's data in %s (%s) cannot be used (see the error above); "
                     "not starting\n",
                     assets.Path().string().c_str(), assets.HowFound().c_str());
    }
    return usable;
}

void ReportAssetRoot(Engine::Runtime& runtime) {
    auto& assets = runtime.Get<Vond::Managers::AssetRoot>();
    Engine::Log::Info("Assets from " + assets.Path().string() + " (" + assets.HowFound() + ")");
}

} // namespace Vond::App
