// The referee's whistles on a point: the short one while the match goes on,
// the full-time one (two short blasts and a long one) on the point that ends it.

#include "tests/game/match/rally/RallyFixture.hpp"

#include "content/audio/GameAudio.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Object.hpp"
#include "game/frame/audio/AudioManager.hpp"
#include "game/frame/hub/MainManager.hpp"

using Vond::AudioID;
using Vond::EventTypes;

namespace RallyTest {
namespace {

struct FinalWhistle : RallyFixture {
    Vond::Managers::AudioManager* audio = nullptr;

    void SetUp() override {
        RallyFixture::SetUp();
        auto* hub = Vond::Managers::MainManager::Instance();
        ASSERT_NE(hub, nullptr);
        audio = &W().runtime.CreateObject("AudioManager").AddComponent<Vond::Managers::AudioManager>();
        Vond::Content::InstallGameAudio(*audio);
        hub->audioManager = audio;
        audio->Initialize();
    }
    Engine::AudioSource& Source(AudioID id) { return *audio->Entry(id)->Source.Get(); }
    // The point goes against the side the ball landed on; `whistle` is the one heard.
    void Point(BallStatus landed, AudioID whistle) {
        Source(AudioID::WhistleShort).Stop();
        Source(AudioID::WhistleFinish).Stop();
        Stream().BallStatus = landed;
        Raise(EventTypes::ScoreCheck);
        Steps(4);
        const AudioID other =
            whistle == AudioID::WhistleShort ? AudioID::WhistleFinish : AudioID::WhistleShort;
        EXPECT_TRUE(Source(whistle).IsPlaying())
            << Stream().PlayerTeamScore << "-" << Stream().EnemyTeamScore;
        EXPECT_FALSE(Source(other).IsPlaying()) << Stream().PlayerTeamScore << "-" << Stream().EnemyTeamScore;
    }
};

TEST_F(FinalWhistle, OnlyThePointThatEndsTheMatchGetsTheFullTimeWhistle) {
    const int last = MatchStreamManager::endGameScore - 1;
    Stream().PlayerTeamScore = last - 1;
    Stream().EnemyTeamScore = last;
    Point(BallStatus::EnemyArea, AudioID::WhistleShort); // the player draws level
    EXPECT_FALSE(Stream().MatchOver());
    Point(BallStatus::EnemyArea, AudioID::WhistleFinish); // and wins
    EXPECT_TRUE(Stream().MatchOver());
}

TEST_F(FinalWhistle, ALostMatchEndsOnTheFullTimeWhistleToo) {
    Stream().EnemyTeamScore = MatchStreamManager::endGameScore - 1;
    Point(BallStatus::PlayerArea, AudioID::WhistleFinish);
    EXPECT_TRUE(Stream().MatchOver());
}

} // namespace
} // namespace RallyTest
