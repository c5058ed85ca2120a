/*
 * Fills an AudioMixData from JSON and answers which loudness a sound id is made at. The table
 * kSettings ties each JSON key to a float member and its allowed range; Parse walks that table
 * over a default-built object, so one bad entry costs only its own value. Load turns a file into
 * text for Parse, and Shipped keeps one loaded result for the whole process. TargetLufs reads only
 * the loudness members, so it works the same on defaults and on loaded values.
 */
#include "game/frame/audio/AudioMixData.hpp"

#include "game/frame/audio/AssetRoot.hpp"

#include "engine/core/Log.hpp"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Vond::Managers::Audio {

namespace {

// Value is a pointer to member, not to a float: it names a field, and Parse applies it to the
// object it is filling.
struct Setting {
    const char* Key;
    float AudioMixData::*Value;
    float Low, High; // the range a value must lie in, inclusive
};

// Quieter than -60 LUFS is inaudible in play, louder than -6 cannot be made under full scale.
constexpr float kQuietest = -60.0f;
constexpr float kLoudest = -6.0f;

// A new tuning field needs a row here; without one its default stays and its key in the file is
// reported as unknown.
constexpr std::array kSettings = {
    Setting{"HandServeLufs", &AudioMixData::HandServeLufs, kQuietest, kLoudest},
    Setting{"JumpServeLufs", &AudioMixData::JumpServeLufs, kQuietest, kLoudest},
    Setting{"SpikeLufs", &AudioMixData::SpikeLufs, kQuietest, kLoudest},
    Setting{"HardSpikeLufs", &AudioMixData::HardSpikeLufs, kQuietest, kLoudest},
    Setting{"PassLufs", &AudioMixData::PassLufs, kQuietest, kLoudest},
    Setting{"SetLufs", &AudioMixData::SetLufs, kQuietest, kLoudest},
    Setting{"LandingLufs", &AudioMixData::LandingLufs, kQuietest, kLoudest},
    Setting{"CallLufs", &AudioMixData::CallLufs, kQuietest, kLoudest},
    Setting{"WhistleLufs", &AudioMixData::WhistleLufs, kQuietest, kLoudest},
    Setting{"TickLufs", &AudioMixData::TickLufs, kQuietest, kLoudest},
    Setting{"ChimeLufs", &AudioMixData::ChimeLufs, kQuietest, kLoudest},
    Setting{"MenuMusicLufs", &AudioMixData::MenuMusicLufs, kQuietest, kLoudest},
    Setting{"MatchMusicLufs", &AudioMixData::MatchMusicLufs, kQuietest, kLoudest},
    Setting{"DuckGain", &AudioMixData::DuckGain, 0.0f, 1.0f},
    Setting{"DuckReleaseSeconds", &AudioMixData::DuckReleaseSeconds, 0.0f, 5.0f},
    Setting{"CrossfadeSeconds", &AudioMixData::CrossfadeSeconds, 0.0f, 10.0f},
    Setting{"CallShare", &AudioMixData::CallShare, 0.0f, 1.0f},
};

// Stream formatting keeps log lines short: -15.5 prints as "-15.5", where std::to_string would
// give "-15.500000".
std::string Number(float v) {
    std::ostringstream text;
    text << v;
    return text.str();
}

// Only logs. The caller leaves the field as it was, and fallback is that untouched value.
void Fail(const std::string& file, const char* key, const std::string& problem, float fallback) {
    Engine::Log::Error(file + ": " + key + ": " + problem + "; using " + Number(fallback));
}

} // namespace

// Several ids share one member, so tuning PassLufs moves Ball2, Ball5 and Ball7 together. An id
// without a case of its own counts as a call.
float AudioMixData::TargetLufs(AudioID id) const {
    switch (id) {
    case AudioID::Ball1:
        return HandServeLufs;
    case AudioID::Ball6:
        return JumpServeLufs;
    case AudioID::Ball3:
        return SpikeLufs;
    case AudioID::Ball8:
        return HardSpikeLufs;
    case AudioID::Ball2:
    case AudioID::Ball5:
    case AudioID::Ball7:
        return PassLufs;
    case AudioID::Ball4:
    case AudioID::Ball9:
        return SetLufs;
    case AudioID::Ball10:
        return LandingLufs;
    case AudioID::WhistleLong:
    case AudioID::WhistleShort:
    case AudioID::WhistleFinish:
        return WhistleLufs;
    case AudioID::MenuMusic:
        return MenuMusicLufs;
    case AudioID::Music1:
    case AudioID::Music2:
    case AudioID::Music3:
        return MatchMusicLufs;
    case AudioID::Click:
    case AudioID::Collect:
        return TickLufs;
    case AudioID::Buy:
    case AudioID::ChestOpen:
        return ChimeLufs;
    default:
        return CallLufs;
    }
}

AudioMixData AudioMixData::Parse(std::string_view text, const std::string& file) {
    AudioMixData data;
    // The false turns exceptions off: malformed text comes back as a discarded value, tested next.
    const nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false,
                                                      /*ignore_comments=*/true);
    // Valid JSON such as [1, 2] parses but has no keys, so it is refused here as well.
    if (root.is_discarded() || !root.is_object()) {
        Engine::Log::Error(file + ": not a JSON object; using the built-in mix");
        return data;
    }
    for (const Setting& s : kSettings) {
        // Still holds the default at this point, which is why it also serves as the fallback in
        // the messages below.
        float& value = data.*s.Value;
        auto it = root.find(s.Key);
        if (it == root.end()) {
            Fail(file, s.Key, "missing", value);
        } else if (!it->is_number()) {
            Fail(file, s.Key, "not a number", value);
        } else if (const double v = it->get<double>(); !(v >= s.Low && v <= s.High)) {
            Fail(file, s.Key, it->dump() + " is outside " + Number(s.Low) + ".." + Number(s.High), value);
        } else {
            // Reached only inside the inclusive range: a DuckGain of 1 is stored, while 1.2 is
            // logged as outside 0..1 and 0.4 stays.
            value = static_cast<float>(v);
        }
    }
    // The second pass goes from file to table and catches misspelt keys. "DuckGian" in place of
    // "DuckGain" logs two errors: one missing, one unknown.
    for (const auto& [key, unused] : root.items()) {
        bool known = false;
        for (const Setting& s : kSettings) {
            known = known || key == s.Key;
        }
        if (!known) {
            Engine::Log::Error(file + ": " + key + ": not a setting of the mix; ignored");
        }
    }
    return data;
}

AudioMixData AudioMixData::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // Inserting an empty buffer sets the fail bit, so an empty file also ends here rather than in
    // Parse.
    if (!in || !(text << in.rdbuf())) {
        Engine::Log::Error(path + ": cannot be read; using the built-in mix");
        return {};
    }
    return Parse(text.str(), std::filesystem::path(path).filename().string());
}

std::string AudioMixData::DefaultPath() {
    // The run's one asset root, as for the match data. Read through the
    // process-wide search, never the runtime: the sounds are made on their own
    // threads while the main thread builds the runtime.
    return (Vond::Managers::AssetRoot::Search() / "audio" / kFile).string();
}

const AudioMixData& AudioMixData::Shipped() {
    // A local static is initialised once even when several threads arrive together; the others
    // wait for the load to finish. Later edits to the file have no effect on this run.
    static const AudioMixData shipped = Load(DefaultPath());
    return shipped;
}

} // namespace Vond::Managers::Audio
