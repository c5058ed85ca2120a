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

struct Setting {
    const char* key;
    float AudioMixData::*value;
    float low, high; // the range a value must lie in, inclusive
};

// Quieter than -60 LUFS is inaudible in play, louder than -6 cannot be made under full scale.
constexpr float kQuietest = -60.0f;
constexpr float kLoudest = -6.0f;

constexpr std::array kSettings = {
    Setting{"HandServeLufs", &AudioMixData::handServeLufs, kQuietest, kLoudest},
    Setting{"JumpServeLufs", &AudioMixData::jumpServeLufs, kQuietest, kLoudest},
    Setting{"SpikeLufs", &AudioMixData::spikeLufs, kQuietest, kLoudest},
    Setting{"HardSpikeLufs", &AudioMixData::hardSpikeLufs, kQuietest, kLoudest},
    Setting{"PassLufs", &AudioMixData::passLufs, kQuietest, kLoudest},
    Setting{"SetLufs", &AudioMixData::setLufs, kQuietest, kLoudest},
    Setting{"LandingLufs", &AudioMixData::landingLufs, kQuietest, kLoudest},
    Setting{"CallLufs", &AudioMixData::callLufs, kQuietest, kLoudest},
    Setting{"WhistleLufs", &AudioMixData::whistleLufs, kQuietest, kLoudest},
    Setting{"TickLufs", &AudioMixData::tickLufs, kQuietest, kLoudest},
    Setting{"ChimeLufs", &AudioMixData::chimeLufs, kQuietest, kLoudest},
    Setting{"MenuMusicLufs", &AudioMixData::menuMusicLufs, kQuietest, kLoudest},
    Setting{"MatchMusicLufs", &AudioMixData::matchMusicLufs, kQuietest, kLoudest},
    Setting{"DuckGain", &AudioMixData::duckGain, 0.0f, 1.0f},
    Setting{"DuckReleaseSeconds", &AudioMixData::duckReleaseSeconds, 0.0f, 5.0f},
    Setting{"CrossfadeSeconds", &AudioMixData::crossfadeSeconds, 0.0f, 10.0f},
    Setting{"CallShare", &AudioMixData::callShare, 0.0f, 1.0f},
};

std::string Number(float v) {
    std::ostringstream text;
    text << v;
    return text.str();
}

void Fail(const std::string& file, const char* key, const std::string& problem, float fallback) {
    Engine::Log::Error(file + ": " + key + ": " + problem + "; using " + Number(fallback));
}

} // namespace

float AudioMixData::TargetLufs(AudioID id) const {
    switch (id) {
    case AudioID::Ball1:
        return handServeLufs;
    case AudioID::Ball6:
        return jumpServeLufs;
    case AudioID::Ball3:
        return spikeLufs;
    case AudioID::Ball8:
        return hardSpikeLufs;
    case AudioID::Ball2:
    case AudioID::Ball5:
    case AudioID::Ball7:
        return passLufs;
    case AudioID::Ball4:
    case AudioID::Ball9:
        return setLufs;
    case AudioID::Ball10:
        return landingLufs;
    case AudioID::WhistleLong:
    case AudioID::WhistleShort:
    case AudioID::WhistleFinish:
        return whistleLufs;
    case AudioID::MenuMusic:
        return menuMusicLufs;
    case AudioID::Music1:
    case AudioID::Music2:
    case AudioID::Music3:
        return matchMusicLufs;
    case AudioID::Click:
    case AudioID::Collect:
        return tickLufs;
    case AudioID::Buy:
    case AudioID::ChestOpen:
        return chimeLufs;
    default:
        return callLufs;
    }
}

AudioMixData AudioMixData::Parse(std::string_view text, const std::string& file) {
    AudioMixData data;
    const nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false,
                                                      /*ignore_comments=*/true);
    if (root.is_discarded() || !root.is_object()) {
        Engine::Log::Error(file + ": not a JSON object; using the built-in mix");
        return data;
    }
    for (const Setting& s : kSettings) {
        float& value = data.*s.value;
        auto it = root.find(s.key);
        if (it == root.end()) {
            Fail(file, s.key, "missing", value);
        } else if (!it->is_number()) {
            Fail(file, s.key, "not a number", value);
        } else if (const double v = it->get<double>(); !(v >= s.low && v <= s.high)) {
            Fail(file, s.key, it->dump() + " is outside " + Number(s.low) + ".." + Number(s.high), value);
        } else {
            value = static_cast<float>(v);
        }
    }
    for (const auto& [key, unused] : root.items()) {
        bool known = false;
        for (const Setting& s : kSettings) {
            known = known || key == s.key;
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
    static const AudioMixData shipped = Load(DefaultPath());
    return shipped;
}

} // namespace Vond::Managers::Audio
