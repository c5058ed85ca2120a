// The contact sounds: hits drawn from the shot's own pool, never the landing
// thud, and a call on about half the contacts.

#include "game/match/detail/MatchFeedback.hpp"
#include "engine/core/Runtime.hpp"
#include "game/frame/audio/AudioID.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using Vond::AudioID;
using Vond::AudioIDName;

using namespace Vond::Dunewave;
using detail::ShotKind;

TEST(MatchFeedback, EachShotDrawsItsOwnHitsAndNeverTheLanding) {
    struct Case {
        ShotKind kind;
        std::set<AudioID> hits;
    };
    const Case cases[] = {
        {ShotKind::Serve, {AudioID::Ball1, AudioID::Ball6}},
        {ShotKind::Spike, {AudioID::Ball3, AudioID::Ball8, AudioID::Ball9}},
        {ShotKind::EpicSpike, {AudioID::Ball8, AudioID::Ball3}},
        {ShotKind::Set, {AudioID::Ball4, AudioID::Ball9}},
        {ShotKind::Pass, {AudioID::Ball2, AudioID::Ball5}},
        {ShotKind::Dig, {AudioID::Ball7, AudioID::Ball2}},
    };
    Engine::Runtime runtime(11);
    for (const Case& c : cases) {
        std::map<AudioID, int> drawn;
        int calls = 0;
        std::set<int> voices;
        constexpr int kContacts = 600;
        for (int i = 0; i < kContacts; ++i) {
            const detail::ContactSounds s = detail::ContactFeedback(runtime.GetRandom(), "None", c.kind);
            // Indexing the map creates an entry for each sound drawn, so one from outside the pool
            // shows up in the comparison below.
            ++drawn[static_cast<AudioID>(s.Ball)];
            // A negative Voice means that this contact has no call.
            if (s.Voice >= 0) {
                ++calls;
                voices.insert(s.Voice);
                EXPECT_GE(s.Voice, static_cast<int>(AudioID::Girl1));
                EXPECT_LE(s.Voice, static_cast<int>(AudioID::Girl12));
            }
        }
        EXPECT_EQ(drawn.count(AudioID::Ball10), 0u) << "the landing thud is no hit";
        std::set<AudioID> seen;
        for (const auto& [id, n] : drawn) {
            seen.insert(id);
            // Each sound must reach half of its even share: over 150 of 600 for a pool of two,
            // over 100 for a pool of three.
            EXPECT_GT(n, kContacts / static_cast<int>(c.hits.size()) / 2)
                << AudioIDName(id) << " is drawn evenly";
        }
        // Set equality works both ways: no sound from outside the pool, and none in it left
        // undrawn.
        EXPECT_EQ(seen, c.hits) << "shot kind " << static_cast<int>(c.kind);
        // No share is passed here, so this tests the default: between 240 and 360 calls in 600
        // contacts, around an expected 300.
        EXPECT_GT(calls, kContacts * 2 / 5);
        EXPECT_LT(calls, kContacts * 3 / 5);
        // One for each voice from Girl1 to Girl12. With about 300 calls, each is due some 25
        // times.
        EXPECT_EQ(voices.size(), 12u) << "every call is heard now and then";
    }
}

TEST(MatchFeedback, TheCallShareSetsHowManyContactsCall) {
    Engine::Runtime runtime(5);
    constexpr int kContacts = 1000;
    for (float share : {0.0f, 0.25f, 0.5f, 1.0f}) {
        int calls = 0;
        for (int i = 0; i < kContacts; ++i) {
            // The comparison adds 1 for a contact with a call and 0 for one without.
            calls += detail::ContactFeedback(runtime.GetRandom(), "None", ShotKind::Pass, share).Voice >= 0;
        }
        // The margin is 50 calls either way, so a share of 0.25 accepts 200 to 300.
        EXPECT_NEAR(calls, share * kContacts, 0.05 * kContacts) << "share " << share;
    }
}
