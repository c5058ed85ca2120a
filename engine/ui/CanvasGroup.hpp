#pragma once
// Transparency and touch switches for a whole subtree of a canvas: alpha
// multiplies and interactable / blocksRaycasts combine by AND down the tree.
// Panels fade through this.

#include "engine/core/Component.hpp"

namespace Engine::Ui {

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;         // 0..1, multiplied into every graphic below
    bool interactable = true;   // buttons, toggles and sliders below respond to touches
    bool blocksRaycasts = true; // graphics below can be hit; false lets touches pass through
};

} // namespace Engine::Ui
