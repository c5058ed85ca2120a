#include "MatchFixture.hpp"

#include "game/match/MatchDataClassesReferences.hpp"
#include "game/match/ball/BallShotHeightData.hpp"
#include "game/match/teams/EnemyCharacterController.hpp"

#include <iostream>
#include <sstream>

using Vond::EventTypes;

using MatchTest::MatchWorld;
using namespace Vond::Dunewave;

namespace {

// Hears the enemy contacts (first in line, before the teams play on) and notes
// where the ball, the meeting point and the athlete were then.
struct ContactProbe {
    MatchWorld* world = nullptr;
    struct Touch {
        Character* who;
        glm::vec3 ball;
        glm::vec3 meeting;
        glm::vec3 stand; // where the record puts the athlete
        glm::vec3 athlete;
        float flyTime;
        float early; // s the contact came before the ball reached the meeting height
        int scoreChecks;
    };
    std::vector<Touch> touches;
    void OnEnemyContact(const Vond::Managers::Events::BallContactArgs* args) {
        const BallReactionInfo& r = *args->Value->BallReactionInfo;
        const glm::vec3 p = r.CalculatedFallPositionToHeight;
        touches.push_back({args->Value->character, world->Ball().Owner().Position(), p,
                           r.Dunk ? p - r.BallPositionDifferent : p + r.BallPositionDifferent,
                           args->Value->character->Owner().Position(), world->Ball().FlyTime,
                           r.CalculatedTimeToHeight - world->Ball().FlyTime,
                           world->Count(EventTypes::ScoreCheck)});
    }
};

// A player-side hit into the enemy half; the match plays on by itself: the
// nearer enemy receives, passes to its teammate, who runs to the new circle and
// touches it too. Returns a trace of everything that varies with the draws.
std::string PlayRally(std::uint32_t seed, ContactProbe& probe, std::unique_ptr<MatchWorld>& world) {
    world = std::make_unique<MatchWorld>(seed, /*registerClasses=*/false);
    MatchWorld* w = world.get();
    probe.world = w;
    w->Bus().Register(EventTypes::EnemyBallContact,
                      Vond::Managers::Events::Listener::Of<&ContactProbe::OnEnemyContact>(&probe), true);
    w->registry->RegisterAllClass();
    Engine::Random& random = w->runtime.GetRandom();
    const float pass = w->registry->MatchDataClassesReferences->BallShotHeightData->StandardPassHeight;

    w->Ball().Owner().SetPosition({-0.8f, 1.0f, -3.0f});
    BallContactInfo hit;
    hit.MatchStreamPassType = MatchStreamPassType::PlayerToEnemyArea;
    const glm::vec3 target(random.Range(-2.0f, 2.0f), 0.0f, random.Range(2.0f, 5.0f));
    w->Reactions().BallContact(target, pass, false, hit, false);
    w->Bus().InvokeEvent(EventTypes::PlayerShotToEnemyArea); // the nearer enemy runs to the ball
    w->RunUntil([&] { return probe.touches.size() >= 2; }, 8.0);

    std::ostringstream trace;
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
        std::unique_ptr<MatchWorld> w;
        PlayRally(seed, probe, w);
        ASSERT_GE(probe.touches.size(), 2u) << "seed " << seed;
        probe.touches.resize(2);
        EXPECT_EQ(probe.touches[0].who->CharacterType == CharacterType::Enemy1 ? 1 : 2,
                  probe.touches[1].who->CharacterType == CharacterType::Enemy1 ? 2 : 1)
            << "the second touch is the teammate's";
        for (const auto& t : probe.touches) {
            const float miss = glm::length(t.ball - t.meeting);
            EXPECT_LT(miss, 0.3f) << "seed " << seed << ": ball " << miss << " m from the meeting point";
            // The athlete slid into place: it stands on the record's spot for this meeting.
            EXPECT_LT(glm::length(glm::vec2(t.athlete.x - t.stand.x, t.athlete.z - t.stand.z)), 0.05f);
            EXPECT_EQ(t.scoreChecks, 0); // met in flight, before any landing
            EXPECT_GT(t.meeting.z, 0.0f);
            std::cout << "seed " << seed << " type " << static_cast<int>(t.who->CharacterType) << " miss "
                      << miss << " m at flight time " << t.flyTime << " s, early by " << t.early << " s\n";
        }
    }
}

TEST(MatchScene, ASeededMatchRepeatsExactly) {
    std::unique_ptr<MatchWorld> w;
    ContactProbe a;
    const std::string first = PlayRally(77, a, w);
    w.reset();
    ContactProbe b;
    const std::string second = PlayRally(77, b, w);
    w.reset();
    EXPECT_EQ(first, second);
    ASSERT_GE(a.touches.size(), 2u);
    ContactProbe c;
    const std::string other = PlayRally(78, c, w);
    w.reset();
    EXPECT_NE(first, other); // the draws do matter
}
