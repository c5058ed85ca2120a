#pragma once
// A generic table of typed preference records, looked up by id name. The
// game's own code does not use it; the records are data.

#include "engine/core/PerRuntime.hpp"
#include "game/frame/prefs/PrefRecords.hpp"

#include <vector>

namespace Vond::Managers {

class PrefsManager {
public:
    std::vector<PrefStringData> StringPrefs;
    std::vector<PrefFloatData> FloatPrefs;
    std::vector<PrefIntData> IntPrefs;

    // The first manager initialised in the running engine.
    static PrefsManager* Instance();

    // Loads every record from the store (or its default) and writes it back.
    void Initialize();
    int GetInt(PrefIntID id) const;
    float GetFloat(PrefFloatID id) const;
    std::string GetString(PrefStringID id) const;
    void SetInt(PrefIntID id, int value);
    void SetFloat(PrefFloatID id, float value);
    void SetString(PrefStringID id, const std::string& value);

private:
    static inline Engine::PerRuntime<PrefsManager*> instance;
};

} // namespace Vond::Managers
