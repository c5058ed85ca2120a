#pragma once
// Switches its object off a fixed time after it was switched on: a pooled
// effect that marks a moment (a ball contact's puff of sand) goes back to its
// pool once it has played instead of waiting, on, for the level to end.

#include "engine/core/Behaviour.hpp"

namespace Vond::Content {

class ShortLivedEffect : public Engine::Behaviour {
public:
    float Lifetime = 0.6f; // game seconds the object stays on

    void OnEnable() override;
    void Update() override;

private:
    double switchedOnAt = 0.0;
};

} // namespace Vond::Content
