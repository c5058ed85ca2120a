/*
 * Serves typed preferences from three record lists. Initialize brings the records in line with the
 * store; after that getters answer from a record's cache and setters write through it. Each access
 * turns the id into a name and searches the matching list, so Initialize must run before the
 * getters give saved values.
 */
#include "game/frame/prefs/PrefsManager.hpp"

#include "engine/core/Log.hpp"
#include "game/frame/prefs/SavedSettings.hpp"

#include <algorithm>

namespace Vond::Managers {

namespace {
// A linear search in which the first record with the name wins. Given a const list it yields a
// pointer to const, so the getters can share it.
template <typename List> auto* FindRecord(List& list, const char* name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.PrefName == name; });
    if (it == list.end()) {
        // A missing record is a set-up mistake; answering with a default beats reading past the table.
        Engine::Log::Error(std::string("No preference record named ") + name);
        // The cast gives both returns the same pointer type, which auto* deduction requires.
        return static_cast<decltype(&*it)>(nullptr);
    }
    return &*it;
}
} // namespace

PrefsManager* PrefsManager::Instance() {
    return instance.Get();
}

void PrefsManager::Initialize() {
    // A later manager leaves the first as Instance() but still loads its own records.
    if (!Instance()) {
        instance.Get() = this;
    }
    auto& store = SavedSettings::Store();
    for (auto& r : StringPrefs) {
        // Going through the setter also writes the default for a missing key, so afterwards the
        // store holds every record's key.
        r.SetString(store.HasKey(r.PrefName) ? store.GetString(r.PrefName, r.DefaultValue) : r.DefaultValue);
    }
    for (auto& r : FloatPrefs) {
        r.SetFloat(store.HasKey(r.PrefName) ? store.GetFloat(r.PrefName, r.DefaultValue) : r.DefaultValue);
    }
    for (auto& r : IntPrefs) {
        r.SetInt(store.HasKey(r.PrefName) ? store.GetInt(r.PrefName, r.DefaultValue) : r.DefaultValue);
    }
}

int PrefsManager::GetInt(PrefIntID id) const {
    auto* r = FindRecord(IntPrefs, PrefIDName(id));
    return r ? r->GetIntValue() : 0;
}

float PrefsManager::GetFloat(PrefFloatID id) const {
    auto* r = FindRecord(FloatPrefs, PrefIDName(id));
    return r ? r->GetFloatValue() : 0.0f;
}

std::string PrefsManager::GetString(PrefStringID id) const {
    auto* r = FindRecord(StringPrefs, PrefIDName(id));
    return r ? r->GetStringValue() : std::string();
}

void PrefsManager::SetInt(PrefIntID id, int value) {
    // An unknown name is logged and the value dropped; no record is created.
    if (auto* r = FindRecord(IntPrefs, PrefIDName(id))) {
        r->SetInt(value);
    }
}

void PrefsManager::SetFloat(PrefFloatID id, float value) {
    if (auto* r = FindRecord(FloatPrefs, PrefIDName(id))) {
        r->SetFloat(value);
    }
}

void PrefsManager::SetString(PrefStringID id, const std::string& value) {
    if (auto* r = FindRecord(StringPrefs, PrefIDName(id))) {
        r->SetString(value);
    }
}

} // namespace Vond::Managers
