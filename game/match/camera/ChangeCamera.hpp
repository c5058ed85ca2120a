#pragma once
// The camera-mode button: shows the saved mode's label and steps the saved
// mode on each press (0, 1, ..., 5, 0), applying it at once.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/ui/Text.hpp"

#include <string>
#include <vector>

namespace Vond::Dunewave {

class ChangeCamera : public Engine::Behaviour {
public:
    // One label per camera mode, 0 to 5.
    std::vector<std::string> CameraModes;
    Engine::Ref<Engine::Ui::Text> CameraModeText;

    void Start() override;
    // Bound to the button.
    void ChangeCam();

private:
    void Show(int mode);
};

} // namespace Vond::Dunewave
