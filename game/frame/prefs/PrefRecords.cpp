/*
 * Each setter changes the cached value and the store entry under PrefName together, so the two
 * agree after a set.
 */
#include "game/frame/prefs/PrefRecords.hpp"

#include "game/frame/prefs/SavedSettings.hpp"

namespace Vond::Managers {

// The argument's type alone picks the overload and its answer; another enumerator would need its
// value looked at here.
const char* PrefIDName(PrefIntID) {
    return "int1";
}
const char* PrefIDName(PrefFloatID) {
    return "float1";
}
const char* PrefIDName(PrefStringID) {
    return "string1";
}

void PrefIntData::SetInt(int value) {
    _val = value;
    Vond::Managers::SavedSettings::Store().SetInt(PrefName, value);
}

void PrefFloatData::SetFloat(float value) {
    _val = value;
    Vond::Managers::SavedSettings::Store().SetFloat(PrefName, value);
}

void PrefStringData::SetString(const std::string& value) {
    _val = value;
    Vond::Managers::SavedSettings::Store().SetString(PrefName, value);
}

} // namespace Vond::Managers
