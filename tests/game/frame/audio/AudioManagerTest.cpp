/*
 * Boots the manager scene with the game's sound table, drives the audio through bus events, direct
 * calls and stepped frames, and reads the outcome from mixer parameters, source volumes, clips and
 * captured log lines. A test that changes the table or the mix sets the fixture's beforeStart hook
 * first, because BootWithAudio runs it after the table is installed and before the hub starts.
 * Fades move only as frames are stepped, so their tests start one, run part of its length, check a
 * value in between, and then run past its end. The mix file tests need no hub and work on text and
 * plain values.
 */
#include "AudioHubFixture.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/prefs/SettingsManager.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

using Vond::AudioID;
using Vond::AudioIDName;
using Vond::EventTypeName;
using Vond::EventTypes;
using Vond::kAudioIDCount;

using namespace Vond::Managers;

TEST_F(AudioHubFixture, StartUpGivesEveryIdASourceAndLoopsTheMusicBedMuffled) {
    BootWithAudio();
    const auto* sound = Mixer().FindGroup("Sound");
    const auto* music = Mixer().FindGroup("Music");
    int beds = 0;
    // Walks the ids by number, so an id added without a table entry or without a source fails here
    // with its index.
    for (int i = 0; i < kAudioIDCount; ++i) {
        const Audio::AudioData* entry = Audio().Entry(static_cast<AudioID>(i));
        ASSERT_NE(entry, nullptr) << i;
        ASSERT_NE(entry->Source.Get(), nullptr) << i;
        EXPECT_EQ(entry->AudioName(), AudioIDName(static_cast<AudioID>(i)));
        const Engine::AudioSource& source = *entry->Source;
        EXPECT_EQ(source.OutputGroup(), entry->IsMusic() ? music : sound) << entry->AudioName();
        EXPECT_EQ(source.Loop(), entry->IsMusic());
        EXPECT_EQ(source.IsPlaying(), entry->IsMusic()) << entry->AudioName();
        // The bool adds as 0 or 1, so the sum counts music entries. One is expected although later
        // tests play four different loops: the entries of the other loops must neither loop nor
        // play on their own sources.
        beds += entry->IsMusic();
    }
    EXPECT_EQ(beds, 1);
    EXPECT_FLOAT_EQ(Param("SoundVolume"), 0.0f);
    EXPECT_FLOAT_EQ(Param("MusicVolume"), 0.0f);
    EXPECT_FLOAT_EQ(Param("MusicLowpass"), AudioManager::kLowpassClosedHz);
}

TEST_F(AudioHubFixture, QuickPlaysOfARisingSoundClimbAQuarterAtATime) {
    beforeStart = [](AudioManager& audio) {
        auto& collect = audio.ScriptableAudio->audioData[static_cast<std::size_t>(AudioID::Collect)];
        // These values are set on the table entry before the hub starts, so the test does not
        // depend on how the game tunes this sound.
        collect.PitchIncreaseMode = true;
        collect.MinPitch = 1.0f;
        collect.MaxPitch = 2.0f;
        collect.PitchIncrementValue = 0.25f;
    };
    BootWithAudio();
    const Engine::AudioSource& source = *Audio().Entry(AudioID::Collect)->Source;
    // Seconds of game time before each play, and where between min and max it plays.
    struct Play {
        double wait;
        float fraction;
    };
    // The 0.6 s wait starts at the minimum, and each 0.2 s gap climbs one step: 1.0, 1.25, 1.5,
    // 1.75, 2.0. The sixth play stays at 2.0 because MaxPitch caps it. A gap of 0.55 s starts over
    // at 1.0, and the 0.1 s gap after it climbs to 1.25 again.
    const Play plays[] = {{0.6, 0.0f}, {0.2, 0.25f}, {0.2, 0.5f},  {0.2, 0.75f},
                          {0.2, 1.0f}, {0.2, 1.0f},  {0.55, 0.0f}, {0.1, 0.25f}};
    for (const Play& p : plays) {
        Run(p.wait, 0.05);
        Audio().PlayAudio(AudioID::Collect);
        // The range from 1 to 2 is exactly one wide, so the fraction is also the pitch added to
        // the minimum.
        EXPECT_NEAR(source.Pitch(), 1.0f + p.fraction, 1e-5f) << "after " << p.wait << " s";
    }
    // A sound without the rule keeps its pitch.
    Audio().PlayAudio(AudioID::Ball1);
    // Played twice with no time between, which would climb a step if the rule applied to it.
    Audio().PlayAudio(AudioID::Ball1);
    EXPECT_FLOAT_EQ(Audio().Entry(AudioID::Ball1)->Source->Pitch(), 1.0f);
}

TEST(AudioManager, VolumesFollowTheSettingsAtStartUpAndAfterAnAdvert) {
    struct Case {
        int soundFxState; // as stored; only 1 means on
        int musicState;
        float soundDb;
        float musicDb;
    };
    // The last case stores 2 for the sound effects and expects -80 dB, so any non-zero test in
    // place of a comparison with 1 would fail here.
    for (const Case& c : {Case{1, 1, 0.0f, 0.0f}, Case{0, 1, -80.0f, 0.0f}, Case{1, 0, 0.0f, -80.0f},
                          Case{2, 0, -80.0f, -80.0f}}) {
        Engine::Runtime fresh{99};
        // Stored before the scene loads, because the first volume checks look at what start-up
        // made of these values.
        fresh.Get<Engine::PrefsStore>().SetInt("SoundFxState", c.soundFxState);
        fresh.Get<Engine::PrefsStore>().SetInt("MusicState", c.musicState);
        Vond::Content::RegisterGameScenes(fresh.Scenes());
        fresh.Scenes().LoadSceneNow("ManagerScene");
        auto& mixer = fresh.Get<Engine::AudioMixer>();
        auto* bus = MainManager::Instance()->GetEventManager();
        SCOPED_TRACE(testing::Message()
                     << "SoundFxState " << c.soundFxState << ", MusicState " << c.musicState);
        EXPECT_FLOAT_EQ(*mixer.GetFloat("SoundVolume"), c.soundDb);
        EXPECT_FLOAT_EQ(*mixer.GetFloat("MusicVolume"), c.musicDb);
        Engine::LogCapture log;
        // No frame is stepped between the event and the checks, so the mute has to take effect at
        // once and not as a fade.
        bus->InvokeEvent(EventTypes::ADSOpen);
        EXPECT_FLOAT_EQ(*mixer.GetFloat("SoundVolume"), -80.0f);
        EXPECT_FLOAT_EQ(*mixer.GetFloat("MusicVolume"), -80.0f);
        // Closing the advert goes back to the settings and not simply to full volume: with
        // SoundFxState 0 and MusicState 1 the sound stays at -80 dB while the music returns to 0
        // dB.
        bus->InvokeEvent(EventTypes::ADSClose);
        EXPECT_FLOAT_EQ(*mixer.GetFloat("SoundVolume"), c.soundDb);
        EXPECT_FLOAT_EQ(*mixer.GetFloat("MusicVolume"), c.musicDb);
        EXPECT_EQ(log.Count(Engine::LogLevel::Info, "ADSOpen"), 1);
        EXPECT_EQ(log.Count(Engine::LogLevel::Info, "ADSClose"), 1);
    }
}

TEST_F(AudioHubFixture, MusicLowpassOpensOnlyWhileAMatchIsPlayed) {
    BootWithAudio();
    // A pause outside a match leaves the filter where it is.
    Audio().SetMusicLowpass(3000.0f);
    Bus().InvokeEvent(EventTypes::OnPause);
    // The fades below end within 1.1 s, so a fade wrongly started by this pause would have run its
    // full course by the check.
    Run(1.2);
    EXPECT_FLOAT_EQ(Param("MusicLowpass"), 3000.0f);

    struct Step {
        EventTypes event;
        float hz; // after the fade
    };
    // Each step aims at the opposite end from the one before, since the strict checks halfway need
    // a start that differs from the target. OnResume after LevelFail opens the filter again, so a
    // failed level does not yet count as leaving the match; only the LevelLoaded further down does
    // that.
    const Step steps[] = {
        {EventTypes::LevelStart, 5000.0f}, {EventTypes::OnPause, AudioManager::kLowpassClosedHz},
        {EventTypes::OnResume, 5000.0f},   {EventTypes::LevelFail, AudioManager::kLowpassClosedHz},
        {EventTypes::OnResume, 5000.0f},   {EventTypes::LevelSuccess, AudioManager::kLowpassClosedHz},
        {EventTypes::LevelStart, 5000.0f}, {EventTypes::OnRestartClick, AudioManager::kLowpassClosedHz},
    };
    for (const Step& s : steps) {
        float from = Param("MusicLowpass");
        Bus().InvokeEvent(s.event);
        Run(0.5);
        float half = Param("MusicLowpass");
        // The smaller and larger of start and target bound the halfway value, so one pair of
        // checks serves both directions. The first step goes from 3000 to 5000 and must read
        // strictly between them after 0.5 s.
        EXPECT_GT(half, std::min(from, s.hz)) << EventTypeName(s.event) << ": a fade, not a jump";
        EXPECT_LT(half, std::max(from, s.hz)) << EventTypeName(s.event);
        // Brings the total to 1.1 s, a little past the end of the fade, where the target must be
        // met and held.
        Run(0.6);
        EXPECT_FLOAT_EQ(Param("MusicLowpass"), s.hz) << EventTypeName(s.event);
    }
    // A new level marks the match as not running: pausing no longer touches the filter.
    Events::LevelLoadedArgs loaded(0, 1, false, false, true);
    Bus().InvokeEvent(EventTypes::LevelLoaded, &loaded);
    Audio().SetMusicLowpass(2000.0f);
    Bus().InvokeEvent(EventTypes::OnPause);
    // Both events are sent because they pull in opposite directions, towards closed and towards
    // 5000 Hz; neither may move the 2000 set by hand.
    Bus().InvokeEvent(EventTypes::OnResume);
    Run(1.2);
    EXPECT_FLOAT_EQ(Param("MusicLowpass"), 2000.0f);
}

TEST_F(AudioHubFixture, SettingFadesRunInRealTimeThroughAPause) {
    BootWithAudio();
    // Stopped before the first frame is stepped, which is why the game time can be compared with
    // exactly zero below.
    runtime.GetTime().SetTimeScale(0.0f);
    Hub().GetSettingsManager()->SetSoundFx(false); // -80 dB over 0.5 s
    Run(0.25);
    float half = Param("SoundVolume");
    // A straight fade would stand at -40 dB here. The wide bounds of -20 and -79 accept other
    // curves but not a jump to the end or a fade that has hardly begun.
    EXPECT_LT(half, -20.0f);
    EXPECT_GT(half, -79.0f);
    Run(0.3);
    EXPECT_FLOAT_EQ(Param("SoundVolume"), -80.0f);
    EXPECT_EQ(runtime.GetTime().GameTime(), 0.0f);

    // A new fade of the same parameter takes over from where the old one stands.
    Audio().SetMusicVolume(-80.0f, 1.0f);
    Run(0.5);
    float reached = Param("MusicVolume");
    // Without a real drop there would be nothing to climb back from, and the frame checks below
    // would prove nothing.
    ASSERT_LT(reached, -10.0f);
    Audio().SetMusicVolume(0.0f, 1.0f);
    float last = reached;
    // 66 frames at 60 per second are 1.1 s, just longer than the new fade of 1 s.
    for (int i = 0; i < 66; ++i) {
        runtime.Step(1.0 / 60.0);
        float now = Param("MusicVolume");
        // The value may only rise. If both fades ran together, the old one would drag some frames
        // below the one before; the small allowance covers float rounding.
        EXPECT_GE(now, last - 1e-4f) << "frame " << i << ": the old fade still pulls down";
        last = now;
    }
    EXPECT_FLOAT_EQ(Param("MusicVolume"), 0.0f);
    // Setting at once stops a running fade where it is.
    Audio().SetMusicVolume(-80.0f, 1.0f);
    Run(0.2);
    Audio().SetMusicVolume(-6.0f);
    // The stopped fade had 0.8 s left, so had it kept running it would have reached -80 by now.
    Run(1.0);
    EXPECT_FLOAT_EQ(Param("MusicVolume"), -6.0f);
}

TEST_F(AudioHubFixture, IdsOutsideTheTableAndShortTablesPlayNothingAndSayWhy) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Error, "AudioManager: ");
    // Captures from before the boot, because the line about the short table is logged during
    // start-up.
    Engine::LogCapture log;
    beforeStart = [](AudioManager& audio) { audio.ScriptableAudio->audioData.resize(5); };
    BootWithAudio();
    EXPECT_EQ(log.CountContaining("the audio table has 5 entries, 33 needed"), 1);
    Audio().PlayAudio(AudioID::Ball1);
    EXPECT_TRUE(Audio().Entry(AudioID::Ball1)->Source->IsPlaying());
    // 5 is the first id past the shortened table, 32 the last of the 33 ids, 33 the first beyond
    // them, and -1 checks the lower end. Each must be refused with its own number in the line,
    // without reading the table.
    for (int bad : {5, 32, 33, -1}) {
        Audio().PlayAudio(static_cast<AudioID>(bad));
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "AudioManager: no sound for id " + std::to_string(bad)),
                  1);
    }
}

TEST_F(AudioHubFixture, WithoutATableTheHubStillStartsAndAppliesTheVolumes) {
    TestSupport::ExpectLog expectWarning(Engine::LogLevel::Warning, "no audio table");
    TestSupport::ExpectLog expectError(Engine::LogLevel::Error, "no sound for id");
    Engine::LogCapture log;
    // The whole table is taken away here, unlike the shortened one above, so start-up has no
    // entries at all to make sources from.
    beforeStart = [](AudioManager& audio) { audio.ScriptableAudio = nullptr; };
    BootWithAudio();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "AudioManager: no audio table; the game plays no sound"),
              1);
    // The mixer parameters do not depend on the table, so they must be set even when there is
    // nothing to play.
    EXPECT_FLOAT_EQ(Param("MusicLowpass"), AudioManager::kLowpassClosedHz);
    Audio().PlayAudio(AudioID::WhistleLong);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "AudioManager: no sound for id 26"), 1);
}

TEST_F(AudioHubFixture, MenusPlayTheMenuMusicAndEachMatchTheNextLoop) {
    BootWithAudio();
    // Clips are compared by pointer. That works for loops made on demand because asking again
    // returns the very clip that a bed is holding.
    auto clipOf = [&](AudioID id) { return ClipOf(*Audio().Entry(id)); };
    ASSERT_NE(Audio().MusicSource(), nullptr);
    EXPECT_EQ(Audio().MusicSource()->Clip(), clipOf(AudioID::MenuMusic)) << "at start-up, in the menus";
    EXPECT_TRUE(Audio().MusicSource()->IsPlaying());
    struct Step {
        EventTypes event;
        AudioID music;
    };
    // The matches take Music1, Music2, Music3 and then Music1 again, so the menu music in between
    // neither advances nor resets the turn. The final OnPause must leave the match loop playing.
    const Step steps[] = {
        {EventTypes::LevelStart, AudioID::Music1}, {EventTypes::LevelSuccess, AudioID::MenuMusic},
        {EventTypes::LevelStart, AudioID::Music2}, {EventTypes::LevelFail, AudioID::MenuMusic},
        {EventTypes::LevelStart, AudioID::Music3}, {EventTypes::OnRestartClick, AudioID::MenuMusic},
        {EventTypes::LevelStart, AudioID::Music1}, {EventTypes::OnPause, AudioID::Music1},
    };
    for (const Step& s : steps) {
        Bus().InvokeEvent(s.event);
        // With the shipped crossfade of one second, 0.1 s leaves each fade unfinished, so the next
        // event arrives in the middle of it and the checks see a bed that is still coming in.
        Run(0.1);
        EXPECT_EQ(Audio().CurrentMusic(), s.music) << EventTypeName(s.event);
        const Engine::AudioSource& bed = *Audio().MusicSource();
        EXPECT_EQ(bed.Clip(), clipOf(s.music)) << EventTypeName(s.event);
        EXPECT_TRUE(bed.Loop());
        EXPECT_TRUE(bed.IsPlaying());
    }
}

namespace {
// The bed's two sources: the one playing the current loop, and the other.
struct Beds {
    const Engine::AudioSource* in;
    const Engine::AudioSource* out;
};
// Finds the other bed as the looping source on the manager's object that is not the current one,
// which relies on effect sources not looping. The second pointer stays null if there is none. The
// pointers refer to live sources, so volumes read through them later are current, but which one is
// coming in is fixed at the time of the call.
Beds BedsOf(AudioManager& audio) {
    Beds beds{audio.MusicSource(), nullptr};
    for (const auto* source : audio.Owner().GetComponents<Engine::AudioSource>()) {
        if (source->Loop() && source != beds.in) {
            beds.out = source;
        }
    }
    return beds;
}
} // namespace

TEST_F(AudioHubFixture, TheMusicCrossesToTheNextLoopOnRealTime) {
    BootWithAudio();
    const float fade = Audio().Mix().CrossfadeSeconds;
    // A length of zero would cut over at once and leave no fade to sample.
    ASSERT_GT(fade, 0.0f);
    // The match loops are expected to come up to this same level, so the test relies on their
    // entries having the volume of the menu music.
    const float full = Audio().Entry(AudioID::MenuMusic)->Volume;
    const Engine::AudioSource* menu = Audio().MusicSource();
    // Paused: game time stands still, the crossfade does not.
    runtime.GetTime().SetTimeScale(0.0f);
    Bus().InvokeEvent(EventTypes::LevelStart);
    Beds beds = BedsOf(Audio());
    ASSERT_NE(beds.out, nullptr);
    EXPECT_EQ(beds.out, menu) << "the menu loop is the one leaving";
    EXPECT_EQ(beds.in->Clip(), ClipOf(*Audio().Entry(AudioID::Music1)));
    EXPECT_TRUE(Audio().IsCrossfading());
    // Read before any frame is stepped: the new loop starts silent and the old one has not yet
    // dropped.
    EXPECT_NEAR(beds.in->Volume(), 0.0f, 1e-6f);
    EXPECT_NEAR(beds.out->Volume(), full, 1e-6f);

    float lastIn = 0.0f;
    float lastOut = full;
    // Four steps of a fifth sample the fade at 0.2, 0.4, 0.6 and 0.8 of its length, all short of
    // the end, so strict rising and falling can be asked for.
    for (int i = 0; i < 4; ++i) {
        Run(fade / 5.0);
        const float in = beds.in->Volume();
        const float out = beds.out->Volume();
        EXPECT_GT(in, lastIn) << "coming in, step " << i;
        EXPECT_LT(out, lastOut) << "going out, step " << i;
        // Equal power: the two together carry as much as one loop.
        EXPECT_NEAR(in * in + out * out, full * full, 1e-3f) << i;
        lastIn = in;
        lastOut = out;
    }
    EXPECT_TRUE(beds.out->IsPlaying()) << "the old loop sounds until the fade ends";
    // The last fifth plus 0.05 s, so rounding in the frame steps cannot leave the fade just short
    // of its end.
    Run(fade / 5.0 + 0.05);
    EXPECT_FALSE(Audio().IsCrossfading());
    EXPECT_FLOAT_EQ(beds.in->Volume(), full);
    EXPECT_FLOAT_EQ(beds.out->Volume(), 0.0f);
    EXPECT_FALSE(beds.out->IsPlaying()) << "and then stops";
    EXPECT_EQ(beds.out->Clip(), nullptr);
    for (int i = 0; i < 3; ++i) { // the audio thread lets go of the stopped loop
        Mixer().PassSilently(0.05);
        Run(1.0 / 60.0);
    }
    // Asks whether the samples are there instead of fetching the clip, because fetching would make
    // the loop again.
    EXPECT_FALSE(Audio().Entry(AudioID::MenuMusic)->OnDemand->Resident())
        << "the menu loop's samples are freed";

    // A switch halfway through the next fade: the half-faded-in loop leaves
    // from where it stood, the one that was leaving is cut.
    Bus().InvokeEvent(EventTypes::LevelSuccess);
    // Here the menu loop is half in and Music1 half out.
    Run(fade / 2.0);
    const Beds half = BedsOf(Audio());
    const float reached = half.in->Volume();
    Bus().InvokeEvent(EventTypes::LevelStart);
    // There are two beds for what would now be three loops. The menu loop turns round and fades
    // out from the volume it had reached, so nothing jumps, while Music1 is dropped and its source
    // is given to Music2.
    const Beds again = BedsOf(Audio());
    EXPECT_EQ(again.out, half.in);
    EXPECT_NEAR(again.out->Volume(), reached, 1e-6f);
    EXPECT_EQ(again.in, half.out) << "the loop that was leaving is cut, its source takes the new one";
    EXPECT_EQ(again.in->Clip(), ClipOf(*Audio().Entry(AudioID::Music2)));
    Run(fade + 0.05);
    EXPECT_FLOAT_EQ(again.in->Volume(), full);
    EXPECT_FALSE(again.out->IsPlaying());
}

TEST_F(AudioHubFixture, WithNoCrossfadeTheMusicCutsOver) {
    auto mix = std::make_shared<Audio::AudioMixData>();
    mix->CrossfadeSeconds = 0.0f;
    beforeStart = [mix](AudioManager& audio) { audio.MixData = mix; };
    BootWithAudio();
    const Engine::AudioSource* menu = Audio().MusicSource();
    Bus().InvokeEvent(EventTypes::LevelStart);
    // Checked straight after the event with no frame stepped, so the old loop has to stop within
    // the call itself.
    EXPECT_FALSE(Audio().IsCrossfading());
    EXPECT_FALSE(menu->IsPlaying());
    EXPECT_FLOAT_EQ(Audio().MusicSource()->Volume(), Audio().Entry(AudioID::MenuMusic)->Volume);
}

TEST_F(AudioHubFixture, AWhistleDucksTheMusicAndTheCallsWhileItSounds) {
    // Tuned away from the shipped values, so the test sees the data in use.
    auto mix = std::make_shared<Audio::AudioMixData>();
    // Away from the shipped 0.4, so a gain that ignored the data would miss the checks below.
    mix->DuckGain = 0.25f;
    mix->DuckReleaseSeconds = 0.6f;
    beforeStart = [mix](AudioManager& audio) { audio.MixData = mix; };
    BootWithAudio();
    const float gain = mix->DuckGain;
    const float release = mix->DuckReleaseSeconds;
    const Audio::AudioData& music = *Audio().Entry(AudioID::MenuMusic);
    const Engine::AudioSource& bed = *Audio().MusicSource();
    const Audio::AudioData& call = *Audio().Entry(AudioID::Girl3);
    const Audio::AudioData& hit = *Audio().Entry(AudioID::Ball3);
    Audio().PlayAudio(AudioID::WhistleShort);
    const float whistle = Audio().Entry(AudioID::WhistleShort)->Clip()->Length();
    Run(whistle * 0.5);
    EXPECT_FLOAT_EQ(bed.Volume(), music.Volume * gain);
    // This call is never played here; its source is turned down even while silent, so a call begun
    // during the whistle would already be quieter.
    EXPECT_FLOAT_EQ(call.Source->Volume(), call.Volume * gain);
    EXPECT_FLOAT_EQ(hit.Source->Volume(), hit.Volume) << "the ball is not ducked";
    // The second half of the whistle and then 0.3 s of the 0.6 s release, which puts the volume on
    // its way back up.
    Run(whistle * 0.5 + release * 0.5);
    EXPECT_GT(bed.Volume(), music.Volume * gain) << "coming back";
    EXPECT_LT(bed.Volume(), music.Volume);
    // Another 0.6 s ends 0.3 s after the release is over, when the volumes must be exactly those
    // of the table again.
    Run(release);
    EXPECT_FLOAT_EQ(bed.Volume(), music.Volume);
    EXPECT_FLOAT_EQ(call.Source->Volume(), call.Volume);
}

TEST(AudioMixData, TheShippedFileReadsCleanAndEveryBadValueFallsBackWithOneLine) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Error, "using the built-in mix");
    TestSupport::ExpectLog expectToo(Engine::LogLevel::Error, "Mix.json: ");
    {
        // Each capture lives in its own block, so its line count starts from nothing and covers
        // one read only.
        Engine::LogCapture log;
        const Audio::AudioMixData shipped = Audio::AudioMixData::Load(Audio::AudioMixData::DefaultPath());
        EXPECT_EQ(log.Lines().size(), 0u) << "the shipped file has every value, each in range";
        // One id from each of three groups shows that a target is chosen by the kind of sound, not
        // stored per id.
        EXPECT_FLOAT_EQ(shipped.TargetLufs(AudioID::Music2), shipped.MatchMusicLufs);
        EXPECT_FLOAT_EQ(shipped.TargetLufs(AudioID::Girl7), shipped.CallLufs);
        EXPECT_FLOAT_EQ(shipped.TargetLufs(AudioID::Ball8), shipped.HardSpikeLufs);
    }
    const Audio::AudioMixData defaults;
    // The shipped text with one value spoilt: that value keeps its default,
    // with one line, and nothing else is said.
    std::ifstream in(Audio::AudioMixData::DefaultPath());
    const std::string shippedText((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    struct Case {
        const char* from;
        const char* to;
        const char* line;
    };
    // Covers a value out of range, a wrong type, a missing key, a null and an unknown key. The
    // unknown one is added beside a valid CallShare, which must still be read.
    const Case cases[] = {
        {"\"DuckGain\": 0.4", "\"DuckGain\": 1.5", "Mix.json: DuckGain: 1.5 is outside 0..1; using 0.4"},
        {"\"DuckGain\": 0.4", "\"DuckGain\": \"loud\"", "Mix.json: DuckGain: not a number; using 0.4"},
        {"\"DuckGain\": 0.4,", "", "Mix.json: DuckGain: missing; using 0.4"},
        {"\"CrossfadeSeconds\": 1.0", "\"CrossfadeSeconds\": -1",
         "Mix.json: CrossfadeSeconds: -1 is outside 0..10; using 1"},
        {"\"MatchMusicLufs\": -26.0", "\"MatchMusicLufs\": 3",
         "Mix.json: MatchMusicLufs: 3 is outside -60..-6; using -26"},
        {"\"CallShare\": 0.5", "\"CallShare\": null", "Mix.json: CallShare: not a number; using 0.5"},
        {"\"CallShare\": 0.5", "\"CallShare\": 0.5, \"CalShare\": 0.2",
         "Mix.json: CalShare: not a setting of the mix; ignored"},
    };
    for (const Case& c : cases) {
        std::string text = shippedText;
        const auto at = text.find(c.from);
        // The texts to replace must match the shipped file character for character, so retuning or
        // reformatting that file means updating these cases too.
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, std::string(c.from).size(), c.to);
        Engine::LogCapture log;
        const Audio::AudioMixData read = Audio::AudioMixData::Parse(text, "Mix.json");
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, c.line), 1) << c.to;
        EXPECT_EQ(log.Lines().size(), 1u) << c.to;
        // All four values are compared in each case, not just the spoilt one. The untouched ones
        // match because the shipped file and the defaults agree, which the next test checks.
        EXPECT_FLOAT_EQ(read.DuckGain, defaults.DuckGain) << c.to;
        EXPECT_FLOAT_EQ(read.CrossfadeSeconds, defaults.CrossfadeSeconds) << c.to;
        EXPECT_FLOAT_EQ(read.MatchMusicLufs, defaults.MatchMusicLufs) << c.to;
        EXPECT_FLOAT_EQ(read.CallShare, defaults.CallShare) << c.to;
    }
    {
        // A value in range is taken.
        std::string text = shippedText;
        // 15 is the length of the text being replaced, quotes, colon and space included.
        text.replace(text.find("\"DuckGain\": 0.4"), 15, "\"DuckGain\": 0.5");
        EXPECT_FLOAT_EQ(Audio::AudioMixData::Parse(text, "Mix.json").DuckGain, 0.5f);
    }
    // The first text breaks off in the middle, the second is valid JSON but an array; both count
    // as no object and give a single line instead of one per setting.
    for (const char* broken : {"{ \"DuckGain\": ", "[0.4]"}) {
        Engine::LogCapture log;
        const auto read = Audio::AudioMixData::Parse(broken, "Mix.json");
        EXPECT_EQ(log.Count(Engine::LogLevel::Error, "Mix.json: not a JSON object; using the built-in mix"),
                  1);
        EXPECT_EQ(log.Lines().size(), 1u) << broken;
        EXPECT_FLOAT_EQ(read.DuckGain, defaults.DuckGain);
    }
    Engine::LogCapture log;
    Audio::AudioMixData::Load("/nonexistent/AudioMixData.json");
    EXPECT_EQ(log.Count(Engine::LogLevel::Error,
                        "/nonexistent/AudioMixData.json: cannot be read; using the built-in mix"),
              1);
}

TEST(AudioMixData, TheBuiltInDefaultsAreTheShippedTuning) {
    // The defaults stand in for a damaged file, so they must be the mix the game ships.
    const Audio::AudioMixData shipped = Audio::AudioMixData::Load(Audio::AudioMixData::DefaultPath());
    const Audio::AudioMixData defaults;
    // Going through the ids compares each level that some sound uses. Retuning the file without
    // the same change to the defaults fails here and names the sound.
    for (int i = 0; i < kAudioIDCount; ++i) {
        const auto id = static_cast<AudioID>(i);
        EXPECT_FLOAT_EQ(shipped.TargetLufs(id), defaults.TargetLufs(id)) << AudioIDName(id);
    }
    EXPECT_FLOAT_EQ(shipped.DuckGain, defaults.DuckGain);
    EXPECT_FLOAT_EQ(shipped.DuckReleaseSeconds, defaults.DuckReleaseSeconds);
    EXPECT_FLOAT_EQ(shipped.CrossfadeSeconds, defaults.CrossfadeSeconds);
    EXPECT_FLOAT_EQ(shipped.CallShare, defaults.CallShare);
}

// In a window the loops are made on a thread of their own: the frame that asks for one does not
// wait, the old music plays on, and the new loop comes in once it is made.
TEST_F(AudioHubFixture, InTheBackgroundALoopStartsOnceItIsMade) {
    // Set before the boot, since start-up already asks for the menu loop.
    runtime.Application().backgroundLoading = true;
    BootWithAudio();
    ASSERT_NE(Audio().MusicSource(), nullptr);
    EXPECT_FALSE(Audio().MusicSource()->IsPlaying()) << "the menu loop is still being made";
    const auto menu = ClipOf(*Audio().Entry(AudioID::MenuMusic)); // waits for it
    // The wait above only makes sure that the clip exists; a frame is then stepped so the manager
    // can put it on the source and start it.
    Run(1.0 / 60.0);
    EXPECT_EQ(Audio().MusicSource()->Clip(), menu);
    EXPECT_TRUE(Audio().MusicSource()->IsPlaying());

    Bus().InvokeEvent(EventTypes::LevelStart);
    EXPECT_EQ(Audio().MusicSource()->Clip(), menu) << "the menu loop plays on meanwhile";
    // Waits until Music1 is made, so the single frame that follows is enough for the switch
    // whatever the speed of the machine.
    const auto match = ClipOf(*Audio().Entry(AudioID::Music1));
    Run(1.0 / 60.0);
    EXPECT_EQ(Audio().CurrentMusic(), AudioID::Music1);
    EXPECT_EQ(Audio().MusicSource()->Clip(), match);
    EXPECT_TRUE(Audio().IsCrossfading());
}
