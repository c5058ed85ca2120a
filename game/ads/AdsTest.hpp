#pragma once
// A developer button: raises the chosen event with no record, to try the
// advert flow (or any listener) by hand.

#include "engine/core/Behaviour.hpp"
#include "game/frame/events/EventTypes.hpp"

namespace Vond::Ads {

class AdsTest : public Engine::Behaviour {
public:
    EventTypes targetEventType = EventTypes::ShowRewardedVideo;

    void ButtonClick();
};

} // namespace Vond::Ads
