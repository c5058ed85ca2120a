#pragma once
// Before the first frame: vertical sync off and 60 frames a second asked for.

#include "engine/core/Behaviour.hpp"

namespace Vond::DevTools {

class FrameRate : public Engine::Behaviour {
public:
    static constexpr int kTargetFrameRate = 60;
    void Start() override;
};

} // namespace Vond::DevTools
