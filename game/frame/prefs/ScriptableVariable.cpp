#include "game/frame/prefs/ScriptableVariable.hpp"

#include "game/frame/hub/MainManager.hpp"
#include "game/frame/prefs/RemoteConfigManager.hpp"

namespace Vond::Utility {

namespace {
const RemoteConfigManager& Remote() {
    return *Vond::Managers::MainManager::Instance()->GetRemoteConfigManager();
}
} // namespace

void BoolVariable::GetFromRemote() {
    value = Remote().GetBoolConfig(ScriptableVariable::name, value);
}
void FloatVariable::GetFromRemote() {
    value = Remote().GetFloatConfig(ScriptableVariable::name, value);
}
void IntVariable::GetFromRemote() {
    value = Remote().GetIntConfig(name, value);
}

} // namespace Vond::Utility
