#pragma once
// The match world with handles on both teams, and helpers to stage a touch:
// athletes put on given spots, the ball held just above a toucher, and the
// engine's random draws predicted from a copy of its generator.

#include "tests/game/match/MatchFixture.hpp"

#include "engine/core/Random.hpp"
#include "engine/store/PrefsStore.hpp"
#include "game/customisation/upgrades/UpgradeManager.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/match/MatchDataClassesReferences.hpp"
#include "game/match/joystick/CharacterJoystickMoveController.hpp"
#include "game/match/reactions/BallReactionInfo.hpp"
#include "game/match/reactions/DunkManager.hpp"
#include "game/match/teams/CharacterGoTargetPosition.hpp"
#include "game/match/teams/EnemyCharacterController.hpp"
#include "game/match/teams/PlayerCharacterManager.hpp"
#include "game/match/teams/PlayerGroupBallContactController.hpp"
#include "game/match/teams/PlayerPartnerController.hpp"

#include <cmath>

using Vond::Customisation::UpgradeManager;

namespace TeamsTest {

using namespace Vond::Dunewave;

// Only the ball's reactions and the two teams are set up: the referee, the
// serve and the dunk's slow motion stay off the bus, so a ball that lands
// scores nothing and nobody is walked off to serve between the checks.
struct TeamsFixture : MatchTest::MatchFixture {
    void SetUp() override {
        world = std::make_unique<MatchTest::MatchWorld>(20240601u, false);
        W().registry->MakeInstance();
        W().Reactions().Initialize();
        Enemies().Initialize();
        Players().Initialize();
    }

    PlayerCharacterManager& Players() { return *W().registry->PlayerCharacterManager.Get(); }
    PlayerGroupBallContactController& Chain() { return *Players().PlayerGroupBallContactController.Get(); }
    EnemyManager& Enemies() { return W().Enemies(); }
    CharacterJoystickMoveController& Player() { return *Players().PlayerCharacter.Get(); }
    PlayerPartnerController& Partner() { return *Players().PlayerPartnerController.Get(); }
    EnemyCharacterController& Enemy1() { return *Enemies().EnemyCharacter1.Get(); }
    EnemyCharacterController& Enemy2() { return *Enemies().EnemyCharacter2.Get(); }
    AreaController& Areas() { return *Players().AreaController.Get(); }
    MatchDataClassesReferences& Data() { return *W().registry->MatchDataClassesReferences.Get(); }
    EnemyDifficultyData& Tier() { return *Data().GetEnemyDifficultyData(); }
    DunkManager& Dunks() { return *W().registry->DunkManager.Get(); }
    Engine::PrefsStore& Store() { return W().runtime.Get<Engine::PrefsStore>(); }

    // The hub's upgrade manager, created on first use (the bare hub has none).
    UpgradeManager& Upgrades() {
        auto* hub = Vond::Managers::MainManager::Instance();
        if (!hub->upgradeManager) {
            hub->upgradeManager.Reset(&W().runtime.CreateObject("Upgrades").AddComponent<UpgradeManager>());
        }
        return *hub->upgradeManager.Get();
    }

    static void Put(Character& athlete, glm::vec3 at) { athlete.Owner().SetPosition(at); }
    bool Running(Character& athlete) { return athlete.Mover()->IsRunning(); }
    glm::vec3 CirclePosition() { return W().Circle().Owner().Position(); }
    float LastApex() { return W().Reactions().TargetLaunchData.MaxHeight; }

    // A contact record of `athlete` with a pass reaction, or the normal dunk;
    // the ball is where that reaction meets it, above the athlete.
    BallContactInfo Touch(Character& athlete, bool dunk = false) {
        BallContactInfo info;
        info.character = &athlete;
        info.BallReactionInfo =
            dunk ? W().Reactions().NormalDunkReactionInfo : W().Reactions().MidHeightPassReactionInfo;
        W().Ball().Owner().SetPosition(athlete.Owner().Position() +
                                       glm::vec3(0.0f, info.BallReactionInfo->TargetReactionHeight, 0.0f));
        return info;
    }

    // The next whole-number draw 0..99 of the engine's generator, without consuming it.
    int PeekPercentDraw() {
        Engine::Random probe = W().runtime.GetRandom();
        return probe.Range(0, 100);
    }
    // A percentage that makes the next percentage draw succeed (true) or fail.
    float PercentFor(bool succeed) {
        while (!succeed && PeekPercentDraw() == 0) {
            (void)W().runtime.GetRandom().Range(0, 100); // 0 would pass even a 0 % test
        }
        return succeed ? 100.0f : static_cast<float>(PeekPercentDraw() - 1);
    }

    // Which of the player half's six groups holds `point` (by exact court point).
    bool InGroup(glm::vec3 point, AreaSide side, Area area) {
        for (const auto& p : Areas().GetTargetList(PlacementData(side, area))) {
            if (glm::all(glm::lessThan(glm::abs(p->Position() - point), glm::vec3(1e-4f)))) {
                return true;
            }
        }
        return false;
    }
};

} // namespace TeamsTest
