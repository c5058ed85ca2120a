#pragma once
// The smallest ladder that shows the league's rules: three leagues of four
// generated teams (the first one also holds the player), one team up and one
// down at a season end, sets to 15, one winning and one losing outcome. The
// names come from a chain learned from a handful of words.

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/store/PrefsStore.hpp"
#include "game/league/LeagueManager.hpp"
#include "game/league/model/LeagueStoreFormat.hpp"
#include "game/league/names/NameGenerator.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace LeagueTest {

using namespace Vond::LeagueSystem;
using Vond::LeaderBoard::Markov::Generator::NameGenerator;
using Vond::LeaderBoard::Runtime::MarkovWordlist;

inline std::shared_ptr<LeagueData> SmallLadder() {
    auto data = std::make_shared<LeagueData>();
    data->NextLeagueOrder = 1;
    data->PrevLeagueOrder = 1;
    data->LeaguePlayerCount = 4;
    data->SetGoalCount = 15;
    data->Leagues = {
        {"Bronze", LeagueID::League1}, {"Silver", LeagueID::League2}, {"Gold", LeagueID::League3}};
    data->RandomResultsData.ResultPosibilities = {{true, 2, 1, 2, 1}, {false, 0, 2, 0, 3}};
    return data;
}

inline std::shared_ptr<MarkovWordlist> SmallChain() {
    return std::make_shared<MarkovWordlist>(MarkovWordlist::FromData(
        2, {"Marlin", "Costa", "Santos", "Reyes", "Laguna", "Delmar", "Osprey", "Talon"}, '^', '$'));
}

class LeagueFixture : public ::testing::Test {
protected:
    Engine::Runtime runtime{7};
    Engine::Object& object = runtime.CreateObject("LeagueManager");
    NameGenerator& names = object.AddComponent<NameGenerator>();
    LeagueManager& manager = object.AddComponent<LeagueManager>();
    std::shared_ptr<LeagueData> data = SmallLadder();

    Engine::PrefsStore& Store() { return runtime.Get<Engine::PrefsStore>(); }
    std::string Stored() { return Store().GetString(LeagueStoreFormat::kStoreKey); }

    void Start() {
        names.Wordlist = SmallChain();
        manager.SetLeagueData(data);
        manager.Initialize();
    }
    League& At(std::size_t i) { return data->Data.Leagues.at(i); }
};

} // namespace LeagueTest
