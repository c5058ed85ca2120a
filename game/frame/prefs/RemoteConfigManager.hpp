#pragma once
// The seam for remotely tuned values. The game has no remote source, so every
// lookup answers with the default it was given.

#include <string>
#include <vector>

namespace Vond::Utility {

class RemoteConfigManager {
public:
    int GetIntConfig(const std::string& /*key*/, int defaultValue) const { return defaultValue; }
    float GetFloatConfig(const std::string& /*key*/, float defaultValue) const { return defaultValue; }
    bool GetBoolConfig(const std::string& /*key*/, bool defaultValue) const { return defaultValue; }
    std::vector<int> GetIntArrayConfig(const std::string& /*key*/, std::vector<int> defaultValue) const {
        return defaultValue;
    }
    std::vector<float> GetFloatArrayConfig(const std::string& /*key*/,
                                           std::vector<float> defaultValue) const {
        return defaultValue;
    }
};

} // namespace Vond::Utility
