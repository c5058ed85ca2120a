/*
 * Puts the name generator and the league manager on one object, fills both from the same league
 * folder, and returns the manager so that BuildManagerScene can store it in the hub.
 */
#include "content/scenes/LeagueObjects.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "game/frame/audio/AssetRoot.hpp"
#include "game/league/LeagueManager.hpp"
#include "game/league/names/NameGenerator.hpp"

namespace Vond::Content {

Vond::LeagueSystem::LeagueManager& BuildLeagueObjects(Engine::Object& object) {
    // The folder comes from the AssetRoot of the object's own runtime.
    const std::string folder = object.GetRuntime().Get<Vond::Managers::AssetRoot>().Folder("league").string();
    auto& names = object.AddComponent<Vond::LeaderBoard::Markov::Generator::NameGenerator>();
    names.Wordlist = Vond::LeaderBoard::Runtime::MarkovWordlist::Load(folder);
    auto& manager = object.AddComponent<Vond::LeagueSystem::LeagueManager>();
    manager.SetLeagueData(Vond::LeagueSystem::LeagueData::Load(folder));
    return manager;
}

} // namespace Vond::Content
