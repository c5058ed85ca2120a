/*
 * Runs the load cycle of one full-screen advert. Load asks the SDK, the answer fills the slot and
 * hooks the advert's close and failure callbacks, and either of those raises ADSClose and calls
 * reload. The callbacks capture the slot directly and check only the owner, so the slot must live
 * as long as its owner.
 */
#include "game/ads/detail/FullScreenSlot.hpp"

#include "engine/core/Behaviour.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Ref.hpp"
#include "game/ads/AdvertSdk.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"

namespace Vond::Ads::detail {

namespace {
void RaiseAdsClose() {
    Vond::Managers::MainManager::Instance()->GetEventManager()->InvokeEvent(EventTypes::ADSClose);
}
} // namespace

void FullScreenSlot::Load(Engine::Behaviour& owner, AdvertSdk& sdk, const std::string& adUnitId,
                          std::function<void()> reload) {
    if (advert) {
        advert->Destroy();
        advert.reset();
    }
    Engine::Log::Info(messages.loading);
    // Numbers the request. If load 2 starts before load 1 has answered, the first answer carries 1
    // while generation is 2, and its advert is destroyed instead of replacing the newer one.
    const std::uint64_t asked = ++generation;
    Engine::Ref<Engine::Behaviour> guard(&owner);
    sdk.Load(format, adUnitId,
             [this, guard, asked, reload = std::move(reload)](std::shared_ptr<FullScreenAdvert> loaded,
                                                              const std::optional<std::string>& error) {
                 if (!guard.Get() || asked != generation) {
                     if (loaded) {
                         loaded->Destroy(); // nobody will show it
                     }
                     return;
                 }
                 if (!loaded || error) {
                     Engine::Log::Error(std::string(messages.loadFailed) + error.value_or("no advert"));
                     return; // no retry until something asks for a new load
                 }
                 Engine::Log::Info(std::string(messages.loaded) + loaded->GetResponseInfo());
                 advert = loaded;
                 loaded->OnAdFullScreenContentClosed = [this, guard, reload] {
                     if (!guard.Get()) {
                         return;
                     }
                     // ADSClose goes out before the reload, so listeners hear of the closing
                     // before the next load begins.
                     RaiseAdsClose();
                     Engine::Log::Info(messages.closed);
                     reload();
                 };
                 loaded->OnAdFullScreenContentFailed = [this, guard, reload](const std::string& why) {
                     if (!guard.Get()) {
                         return;
                     }
                     RaiseAdsClose();
                     Engine::Log::Error(std::string(messages.openFailed) + why);
                     reload();
                 };
             });
}

} // namespace Vond::Ads::detail
