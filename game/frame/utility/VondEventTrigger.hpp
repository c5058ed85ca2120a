#pragma once
// A behaviour that calls a list of callbacks bound by the scene, for controls
// that fire a scene-authored reaction.

#include "engine/core/Behaviour.hpp"

#include <functional>
#include <vector>

namespace Vond::Utility {

class VondEventTrigger : public Engine::Behaviour {
public:
    std::vector<std::function<void()>> MyEvent;

    void Raise() {
        // A copy, so a callback may change the list while it runs.
        auto callbacks = MyEvent;
        for (auto& callback : callbacks) {
            if (callback) {
                callback();
            }
        }
    }
};

} // namespace Vond::Utility
