#include "AudioTestKit.hpp"

#include "engine/audio/AudioRecorder.hpp"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace Engine;
using namespace AudioTestKit;

namespace {

// The samples after the 58-byte float header the recorder writes.
std::vector<float> Samples(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> out(bytes.size() > 58 ? (bytes.size() - 58) / 4 : 0);
    std::memcpy(out.data(), bytes.data() + 58, out.size() * 4);
    return out;
}

} // namespace

TEST_F(MixerTest, RecorderHearsWhatPlaysWithOrWithoutADevice) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("dunewave-recorder-test-" + std::to_string(::getpid()) + ".wav");
    AudioRecorder recorder;
    ASSERT_TRUE(recorder.Open(path)) << recorder.Error();
    mixer.SetRecorder(&recorder);
    AudioSource& sfx = NewSource();
    sfx.SetClip(Constant(0.25f, 3000));
    sfx.Play();
    runtime.Step(1.0 / 60.0);
    // No device: three frames' worth of time, handed over the way the headless clock does.
    for (int i = 0; i < 3; ++i) {
        mixer.PassSilently(1.0 / 60.0);
    }
    EXPECT_EQ(recorder.Frames(), 2400u);
    // A stereo device: only its first channel is kept.
    std::vector<float> stereo(2 * 1000);
    mixer.Render(stereo.data(), 1000, 2);
    EXPECT_EQ(recorder.Frames(), 3400u);
    mixer.SetRecorder(nullptr);
    mixer.PassSilently(1.0);
    ASSERT_TRUE(recorder.Close()) << recorder.Error();

    const std::vector<float> heard = Samples(path);
    ASSERT_EQ(heard.size(), 3400u);
    EXPECT_EQ(CountAbove(heard, 0.2f), 3000) << "the clip once, then silence";
    EXPECT_EQ(heard[2999], 0.25f);
    EXPECT_EQ(heard[3000], 0.0f);
    std::filesystem::remove(path);
}
