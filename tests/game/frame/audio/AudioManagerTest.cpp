#include "AudioHubFixture.hpp"

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioSource.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/prefs/SettingsManager.hpp"
#include "tests/support/main/ExpectLog.hpp"

#include <cmath>

using namespace Vond::Managers;

TEST_F(AudioHubFixture, StartUpGivesEveryIdASourceAndLoopsTheMusicBedMuffled) {
    BootWithAudio();
    const auto* sound = Mixer().FindGroup("Sound");
    const auto* music = Mixer().FindGroup("Music");
    int beds = 0;
    for (int i = 0; i < kAudioIDCount; ++i) {
        const Audio::AudioData* entry = Audio().Entry(static_cast<AudioID>(i));
        ASSERT_NE(entry, nullptr) << i;
        ASSERT_NE(entry->source.Get(), nullptr) << i;
        EXPECT_EQ(entry->AudioName(), AudioIDName(static_cast<AudioID>(i)));
        const Engine::AudioSource& source = *entry->source;
        EXPECT_EQ(source.OutputGroup(), entry->IsMusic() ? music : sound) << entry->AudioName();
        EXPECT_EQ(source.Loop(), entry->IsMusic());
        EXPECT_EQ(source.IsPlaying(), entry->IsMusic()) << entry->AudioName();
        beds += entry->IsMusic();
    }
    EXPECT_EQ(beds, 1);
    EXPECT_FLOAT_EQ(Param("SoundVolume"), 0.0f);
    EXPECT_FLOAT_EQ(Param("MusicVolume"), 0.0f);
    EXPECT_FLOAT_EQ(Param("MusicLowpass"), AudioManager::kLowpassClosedHz);
}

TEST_F(AudioHubFixture, QuickPlaysOfARisingSoundClimbAQuarterAtATime) {
    beforeStart = [](AudioManager& audio) {
        auto& collect = audio.scriptableAudio->audioData[static_cast<std::size_t>(AudioID::Collect)];
        collect.pitchIncreaseMode = true;
        collect.minPitch = 1.0f;
        collect.maxPitch = 2.0f;
        collect.pitchIncrementValue = 0.25f;
    };
    BootWithAudio();
    const Engine::AudioSource& source = *Audio().Entry(AudioID::Collect)->source;
    // Seconds of game time before each play, and where between min and max it plays.
    struct Play {
        double wait;
        float fraction;
    };
    const Play plays[] = {{0.6, 0.0f}, {0.2, 0.25f}, {0.2, 0.5f},  {0.2, 0.75f},
                          {0.2, 1.0f}, {0.2, 1.0f},  {0.55, 0.0f}, {0.1, 0.25f}};
    for (const Play& p : plays) {
        Run(p.wait, 0.05);
        Audio().PlayAudio(AudioID::Collect);
        EXPECT_NEAR(source.Pitch(), 1.0f + p.fraction, 1e-5f) << "after " << p.wait << " s";
    }
    // A sound without the rule keeps its pitch.
    Audio().PlayAudio(AudioID::Ball1);
    Audio().PlayAudio(AudioID::Ball1);
    EXPECT_FLOAT_EQ(Audio().Entry(AudioID::Ball1)->source->Pitch(), 1.0f);
}

TEST(AudioManager, VolumesFollowTheSettingsAtStartUpAndAfterAnAdvert) {
    struct Case {
        int soundFxState; // as stored; only 1 means on
        int musicState;
        float soundDb;
        float musicDb;
    };
    for (const Case& c : {Case{1, 1, 0.0f, 0.0f}, Case{0, 1, -80.0f, 0.0f}, Case{1, 0, 0.0f, -80.0f},
                          Case{2, 0, -80.0f, -80.0f}}) {
        Engine::Runtime fresh{99};
        fresh.Get<Engine::PrefsStore>().SetInt("SoundFxState", c.soundFxState);
        fresh.Get<Engine::PrefsStore>().SetInt("MusicState", c.musicState);
        Dunewave::Content::RegisterGameScenes(fresh.Scenes());
        fresh.Scenes().LoadSceneNow("ManagerScene");
        auto& mixer = fresh.Get<Engine::AudioMixer>();
        auto* bus = MainManager::Instance()->GetEventManager();
        SCOPED_TRACE(testing::Message()
                     << "SoundFxState " << c.soundFxState << ", MusicState " << c.musicState);
        EXPECT_FLOAT_EQ(*mixer.GetFloat("SoundVolume"), c.soundDb);
        EXPECT_FLOAT_EQ(*mixer.GetFloat("MusicVolume"), c.musicDb);
        Engine::LogCapture log;
        bus->InvokeEvent(EventTypes::ADSOpen);
        EXPECT_FLOAT_EQ(*mixer.GetFloat("SoundVolume"), -80.0f);
        EXPECT_FLOAT_EQ(*mixer.GetFloat("MusicVolume"), -80.0f);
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
    Run(1.2);
    EXPECT_FLOAT_EQ(Param("MusicLowpass"), 3000.0f);

    struct Step {
        EventTypes event;
        float hz; // after the fade
    };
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
        EXPECT_GT(half, std::min(from, s.hz)) << EventTypeName(s.event) << ": a fade, not a jump";
        EXPECT_LT(half, std::max(from, s.hz)) << EventTypeName(s.event);
        Run(0.6);
        EXPECT_FLOAT_EQ(Param("MusicLowpass"), s.hz) << EventTypeName(s.event);
    }
    // A new level marks the match as not running: pausing no longer touches the filter.
    Events::LevelLoadedArgs loaded(0, 1, false, false, true);
    Bus().InvokeEvent(EventTypes::LevelLoaded, &loaded);
    Audio().SetMusicLowpass(2000.0f);
    Bus().InvokeEvent(EventTypes::OnPause);
    Bus().InvokeEvent(EventTypes::OnResume);
    Run(1.2);
    EXPECT_FLOAT_EQ(Param("MusicLowpass"), 2000.0f);
}

TEST_F(AudioHubFixture, SettingFadesRunInRealTimeThroughAPause) {
    BootWithAudio();
    runtime.GetTime().SetTimeScale(0.0f);
    Hub().GetSettingsManager()->SetSoundFx(false); // -80 dB over 0.5 s
    Run(0.25);
    float half = Param("SoundVolume");
    EXPECT_LT(half, -20.0f);
    EXPECT_GT(half, -79.0f);
    Run(0.3);
    EXPECT_FLOAT_EQ(Param("SoundVolume"), -80.0f);
    EXPECT_EQ(runtime.GetTime().GameTime(), 0.0f);

    // A new fade of the same parameter takes over from where the old one stands.
    Audio().SetMusicVolume(-80.0f, 1.0f);
    Run(0.5);
    float reached = Param("MusicVolume");
    ASSERT_LT(reached, -10.0f);
    Audio().SetMusicVolume(0.0f, 1.0f);
    float last = reached;
    for (int i = 0; i < 66; ++i) {
        runtime.Step(1.0 / 60.0);
        float now = Param("MusicVolume");
        EXPECT_GE(now, last - 1e-4f) << "frame " << i << ": the old fade still pulls down";
        last = now;
    }
    EXPECT_FLOAT_EQ(Param("MusicVolume"), 0.0f);
    // Setting at once stops a running fade where it is.
    Audio().SetMusicVolume(-80.0f, 1.0f);
    Run(0.2);
    Audio().SetMusicVolume(-6.0f);
    Run(1.0);
    EXPECT_FLOAT_EQ(Param("MusicVolume"), -6.0f);
}

TEST_F(AudioHubFixture, IdsOutsideTheTableAndShortTablesPlayNothingAndSayWhy) {
    TestSupport::ExpectLog expect(Engine::LogLevel::Error, "AudioManager: ");
    Engine::LogCapture log;
    beforeStart = [](AudioManager& audio) { audio.scriptableAudio->audioData.resize(5); };
    BootWithAudio();
    EXPECT_EQ(log.CountContaining("the audio table has 5 entries, 33 needed"), 1);
    Audio().PlayAudio(AudioID::Ball1);
    EXPECT_TRUE(Audio().Entry(AudioID::Ball1)->source->IsPlaying());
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
    beforeStart = [](AudioManager& audio) { audio.scriptableAudio = nullptr; };
    BootWithAudio();
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning, "AudioManager: no audio table; the game plays no sound"),
              1);
    EXPECT_FLOAT_EQ(Param("MusicLowpass"), AudioManager::kLowpassClosedHz);
    Audio().PlayAudio(AudioID::WhistleLong);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error, "AudioManager: no sound for id 26"), 1);
}

TEST_F(AudioHubFixture, MenusPlayTheMenuMusicAndEachMatchTheNextLoop) {
    BootWithAudio();
    const Engine::AudioSource& bed = *Audio().Entry(AudioID::MenuMusic)->source;
    auto playing = [&]() { return bed.Clip(); };
    auto clipOf = [&](AudioID id) { return Audio().Entry(id)->Clip(); };
    EXPECT_EQ(playing(), clipOf(AudioID::MenuMusic)) << "at start-up, in the menus";
    EXPECT_TRUE(bed.IsPlaying());
    struct Step {
        EventTypes event;
        AudioID music;
    };
    const Step steps[] = {
        {EventTypes::LevelStart, AudioID::Music1}, {EventTypes::LevelSuccess, AudioID::MenuMusic},
        {EventTypes::LevelStart, AudioID::Music2}, {EventTypes::LevelFail, AudioID::MenuMusic},
        {EventTypes::LevelStart, AudioID::Music3}, {EventTypes::OnRestartClick, AudioID::MenuMusic},
        {EventTypes::LevelStart, AudioID::Music1}, {EventTypes::OnPause, AudioID::Music1},
    };
    for (const Step& s : steps) {
        Bus().InvokeEvent(s.event);
        Run(0.1);
        EXPECT_EQ(Audio().CurrentMusic(), s.music) << EventTypeName(s.event);
        EXPECT_EQ(playing(), clipOf(s.music)) << EventTypeName(s.event);
        EXPECT_TRUE(bed.Loop());
    }
}

TEST_F(AudioHubFixture, AWhistleDucksTheMusicAndTheCallsWhileItSounds) {
    BootWithAudio();
    const Audio::AudioData& bed = *Audio().Entry(AudioID::MenuMusic);
    const Audio::AudioData& call = *Audio().Entry(AudioID::Girl3);
    const Audio::AudioData& hit = *Audio().Entry(AudioID::Ball3);
    Audio().PlayAudio(AudioID::WhistleShort);
    const float whistle = Audio().Entry(AudioID::WhistleShort)->Clip()->Length();
    Run(whistle * 0.5);
    EXPECT_FLOAT_EQ(bed.source->Volume(), bed.volume * AudioManager::kDuckGain);
    EXPECT_FLOAT_EQ(call.source->Volume(), call.volume * AudioManager::kDuckGain);
    EXPECT_FLOAT_EQ(hit.source->Volume(), hit.volume) << "the ball is not ducked";
    Run(whistle * 0.5 + AudioManager::kDuckReleaseSeconds * 0.5);
    EXPECT_GT(bed.source->Volume(), bed.volume * AudioManager::kDuckGain) << "coming back";
    EXPECT_LT(bed.source->Volume(), bed.volume);
    Run(AudioManager::kDuckReleaseSeconds);
    EXPECT_FLOAT_EQ(bed.source->Volume(), bed.volume);
    EXPECT_FLOAT_EQ(call.source->Volume(), call.volume);
}
