#pragma once
// What the game's own advert service draws: the consent dialog, the
// full-screen advert with its countdown and close button, and the banner
// strip. Built by the content layer; each part may be missing (tests that look
// only at the flow run without them).

#include "engine/core/Object.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

#include <string>
#include <vector>

namespace Vond::Ads {

struct HouseCreative {
    std::string Headline;
    std::string Body;
};

struct HouseAdScreens {
    Engine::Ref<Engine::Object> Consent;     // the dialog, inactive until the form is asked for
    Engine::Ref<Engine::Object> ConsentCard; // its card: a touch anywhere else passes by it
    Engine::Ref<Engine::Object> FullScreen;  // the full-screen advert, inactive until shown
    Engine::Ref<Engine::Ui::Text> Headline;
    Engine::Ref<Engine::Ui::Text> Body;
    Engine::Ref<Engine::Object> CountdownBadge;       // shown while the countdown runs
    Engine::Ref<Engine::Ui::Text> Countdown;          // whole seconds left, rounded up
    Engine::Ref<Engine::Ui::Text> Note;               // what the countdown is for
    Engine::Ref<Engine::Object> CloseButton;          // shown once the countdown has run out
    Engine::Ref<Engine::Object> Banner;               // the strip at the bottom, inactive until filled
    std::vector<HouseCreative> InterstitialCreatives; // shown in turn
    std::vector<HouseCreative> RewardedCreatives;
};

} // namespace Vond::Ads
