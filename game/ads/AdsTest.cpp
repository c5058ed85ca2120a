/*
 * Passes a button press on to the shared event manager as one event, targetEventType.
 */
#include "game/ads/AdsTest.hpp"

#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"

namespace Vond::Ads {

void AdsTest::ButtonClick() {
    Vond::Managers::MainManager::Instance()->GetEventManager()->InvokeEvent(targetEventType);
}

} // namespace Vond::Ads
