/*
 * Each refresh passes the variable's current Value as the default, so a lookup that answers with
 * its default changes nothing.
 */
#include "game/frame/prefs/ScriptableVariable.hpp"

#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/RemoteConfigManager.hpp"

namespace Vond::Utility {

namespace {
// Dereferences both pointers unchecked, so the main manager and its config manager must exist
// before a variable is refreshed.
const RemoteConfigManager& Remote() {
    return *Vond::Managers::MainManager::Instance()->GetRemoteConfigManager();
}
} // namespace

void BoolVariable::GetFromRemote() {
    Value = Remote().GetBoolConfig(ScriptableVariable::Name, Value);
}
void FloatVariable::GetFromRemote() {
    Value = Remote().GetFloatConfig(ScriptableVariable::Name, Value);
}
void IntVariable::GetFromRemote() {
    Value = Remote().GetIntConfig(Name, Value);
}

} // namespace Vond::Utility
