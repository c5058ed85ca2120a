/*
 * Fits an element's upper anchor to the screen's safe area, once at start and again whenever Apply
 * is called.
 */
#include "game/menus/SafeArea.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>

namespace Vond::Managers::Menu {

void SafeArea::Start() {
    Apply();
}

void SafeArea::Apply() {
    const Engine::Screen& screen = GetRuntime().GetScreen();
    if (screen.width <= 0 || screen.height <= 0) {
        return;
    }
    // With no safe area reported the whole screen counts, which leaves no gap at the top and so no
    // offset.
    const bool whole = screen.safeWidth <= 0 || screen.safeHeight <= 0;
    const float right =
        whole ? static_cast<float>(screen.width) : static_cast<float>(screen.safeX + screen.safeWidth);
    const float top =
        whole ? static_cast<float>(screen.height) : static_cast<float>(screen.safeY + screen.safeHeight);
    MaxAnchor = glm::vec2(right, top);
    if (static_cast<float>(screen.height) - top > static_cast<float>(kNotchPixels)) {
        // Height 2400, safe top 2300 and Offset 30 give 2330, an anchor of about 0.97; the cap
        // keeps it on the screen.
        MaxAnchor.y = std::min(MaxAnchor.y + Offset, static_cast<float>(screen.height));
    }
    Engine::Ui::RectTransform::Of(Owner()).anchorMax =
        MaxAnchor / glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height));
}

} // namespace Vond::Managers::Menu
