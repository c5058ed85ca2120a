#pragma once
// An input module that does nothing: placed in a test scene, it takes the
// canvases off the pointer, so touches reach only what polls the input itself
// (the match joystick, a test behaviour) and no button or panel catches them.

#include "engine/ui/InputModule.hpp"

namespace Vond::DevTools {

class TestInputModule : public Engine::Ui::InputModule {
public:
    void Process(Engine::Ui::UiSystem& /*ui*/) override {}
};

} // namespace Vond::DevTools
