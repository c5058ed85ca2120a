#pragma once
// The saved-settings store of the running engine, and the game's conventions on
// top of it: booleans are ints, and only 1 reads as true.

#include "engine/core/Runtime.hpp"
#include "engine/store/PrefsStore.hpp"

#include <string>

namespace Vond::Managers::SavedSettings {

inline Engine::PrefsStore& Store() {
    return Engine::Runtime::Current().Get<Engine::PrefsStore>();
}
inline bool GetBool(const std::string& key, bool defaultValue) {
    return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}
inline void SetBool(const std::string& key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}

} // namespace Vond::Managers::SavedSettings
