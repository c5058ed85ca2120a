#include "MatchFixture.hpp"

#include "game/match/BallShotHeightData.hpp"
#include "game/match/EnemyCharacterController.hpp"
#include "game/match/MatchDataClassesReferences.hpp"

#include <iostream>
#include <sstream>

using MatchTest::MatchWorld;
using namespace Vond::Dunewave;

namespace {

// Hears the enemy contacts and notes where the ball and the athlete were then.
struct ContactProbe {
    MatchWorld* world = nullptr;
    struct Touch {
        Character* who;
        glm::vec3 ball;
        glm::vec3 meeting;
        glm::vec3 athlete;
        float flyTime;
        float early; // s the contact came before the ball reached the meeting height
    };
    std::vector<Touch> touches;
    void OnEnemyContact(const Vond::Managers::Events::BallContactArgs* args) {
        touches.push_back({args->value->character, world->Ball().Owner().Position(),
                           args->value->BallReactionInfo->CalculatedFallPositionToHeight,
                           args->value->character->Owner().Position(), world->Ball().FlyTime,
                           args->value->BallReactionInfo->CalculatedTimeToHeight - world->Ball().FlyTime});
    }
};

// A player-side hit into the enemy half, the nearer enemy's receive, then the
// receiver's pass to its teammate, who runs to the new circle and touches it
// too. Returns a trace of everything that varies with the random draws.
std::string PlayRally(std::uint32_t seed, ContactProbe& probe, MatchWorld*& keep) {
    auto* w = new MatchWorld(seed);
    keep = w;
    probe.world = w;
    w->Bus().Register(EventTypes::EnemyBallContact,
                      Vond::Managers::Events::Listener::Of<&ContactProbe::OnEnemyContact>(&probe), true);
    Engine::Random& random = w->runtime.GetRandom();
    const float pass = w->registry->MatchDataClassesReferences->BallShotHeightData->StandartPassHeight;

    w->Ball().Owner().SetPosition({-0.8f, 1.0f, -3.0f});
    BallContactInfo hit;
    hit.MatchStreamPassType = MatchStreamPassType::PlayerToEnemyArea;
    const glm::vec3 target(random.Range(-2.0f, 2.0f), 0.0f, random.Range(2.0f, 5.0f));
    w->Reactions().BallContact(target, pass, false, hit, false);
    w->Enemies().PlayerShotToEnemyArea();
    w->RunUntil([&] { return probe.touches.size() == 1; }, 4.0);

    std::ostringstream trace;
    if (probe.touches.size() == 1) {
        // The receiver sets its teammate on the other side, as the enemy team does.
        auto* receiver = static_cast<EnemyCharacterController*>(probe.touches[0].who);
        EnemyCharacterController* mate = receiver == w->Enemies().EnemyCharacter1.Get()
                                             ? w->Enemies().EnemyCharacter2.Get()
                                             : w->Enemies().EnemyCharacter1.Get();
        const float side = receiver == w->Enemies().EnemyCharacter1.Get() ? random.Range(-3.0f, -1.5f)
                                                                          : random.Range(1.5f, 3.0f);
        BallContactInfo set;
        set.MatchStreamPassType = MatchStreamPassType::EnemyToEnemy;
        w->Reactions().BallContact({side, 0.0f, 2.0f + random.Range(0.0f, 3.0f)}, pass, false, set, false);
        w->Enemies().GoToReactionCircle(*mate);
        w->RunUntil([&] { return probe.touches.size() == 2; }, 4.0);
    }
    for (const auto& t : probe.touches) {
        trace << static_cast<int>(t.who->CharacterType) << " " << t.ball.x << " " << t.ball.y << " "
              << t.ball.z << " " << t.athlete.x << " " << t.athlete.z << " " << t.flyTime << "\n";
    }
    for (EventTypes e : w->raised) {
        trace << static_cast<int>(e) << ",";
    }
    return trace.str();
}

} // namespace

TEST(MatchScene, AnEnemyRunsToTheCircleAndMeetsTheBallWhereItWasSolved) {
    for (std::uint32_t seed = 1; seed <= 24; ++seed) {
        ContactProbe probe;
        MatchWorld* w = nullptr;
        PlayRally(seed, probe, w);
        std::unique_ptr<MatchWorld> owned(w);
        ASSERT_EQ(probe.touches.size(), 2u) << "seed " << seed;
        EXPECT_EQ(probe.touches[0].who->CharacterType == CharacterType::Enemy1 ? 1 : 2,
                  probe.touches[1].who->CharacterType == CharacterType::Enemy1 ? 2 : 1)
            << "the second touch is the teammate's";
        for (const auto& t : probe.touches) {
            const float miss = glm::length(t.ball - t.meeting);
            EXPECT_LT(miss, 0.3f) << "seed " << seed << ": ball " << miss << " m from the meeting point";
            // The athlete slid under the ball: it stands at the meeting point's ground spot.
            EXPECT_LT(glm::length(glm::vec2(t.athlete.x - t.meeting.x, t.athlete.z - t.meeting.z)), 0.05f);
            EXPECT_GT(t.meeting.z, 0.0f);
            std::cout << "seed " << seed << " type " << static_cast<int>(t.who->CharacterType) << " miss "
                      << miss << " m at flight time " << t.flyTime << " s, early by " << t.early << " s\n";
        }
        EXPECT_EQ(w->Count(EventTypes::CharacterBallContact), 2);
        EXPECT_EQ(w->Count(EventTypes::ScoreCheck), 0); // every ball was met in flight
    }
}

TEST(MatchScene, ASeededMatchRepeatsExactly) {
    ContactProbe a;
    ContactProbe b;
    MatchWorld* wa = nullptr;
    MatchWorld* wb = nullptr;
    const std::string first = PlayRally(77, a, wa);
    delete wa;
    const std::string second = PlayRally(77, b, wb);
    delete wb;
    EXPECT_EQ(first, second);
    ASSERT_EQ(a.touches.size(), 2u);
    ContactProbe c;
    MatchWorld* wc = nullptr;
    const std::string other = PlayRally(78, c, wc);
    delete wc;
    EXPECT_NE(first, other); // the draws do matter
}
