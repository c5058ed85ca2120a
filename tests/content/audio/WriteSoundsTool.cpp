// Not a check: writes every generated sound as a WAV file for listening, when
// DUNEWAVE_WRITE_SOUNDS names a folder. Skipped otherwise.
//   DUNEWAVE_WRITE_SOUNDS=/tmp/sounds ./audio_content_tests --gtest_filter=SoundTool.*

#include "content/audio/GameSounds.hpp"
#include "content/audio/WavWriter.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

TEST(SoundTool, WritesEverySoundAsWav) {
    const char* folder = std::getenv("DUNEWAVE_WRITE_SOUNDS");
    if (!folder || !*folder) {
        GTEST_SKIP() << "set DUNEWAVE_WRITE_SOUNDS to a folder to write the sounds";
    }
    std::filesystem::create_directories(folder);
    for (int i = 0; i < Vond::kAudioIDCount; ++i) {
        const auto clip = Vond::Content::GameSounds::Shared().Get(static_cast<Vond::AudioID>(i));
        auto path = std::filesystem::path(folder) / (clip->Name() + ".wav");
        EXPECT_TRUE(Vond::Content::WriteWav(path, clip->Samples(), Engine::AudioClip::kSampleRate)) << path;
        EXPECT_EQ(std::filesystem::file_size(path), 44 + 2 * clip->SampleCount()) << path;
    }
}
