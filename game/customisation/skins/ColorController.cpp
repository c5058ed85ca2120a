/*
 * Eases a two-colour background toward one palette entry after another and hands the result to the
 * material. Awake copies the palette, so shuffling leaves the shared one in its order, then starts
 * Cycle. Both Cycle and Update call nextColor to move the target on.
 */
#include "game/customisation/skins/ColorController.hpp"

#include "engine/core/Runtime.hpp"
#include "engine/routine/Routines.hpp"
#include "game/customisation/skins/OutfitDraws.hpp"

#include <algorithm>
#include <glm/glm.hpp>
#include <utility>

namespace Vond::Customisation {

void ColorController::Awake() {
    if (colorPalette) {
        colors = colorPalette->colors;
    }
    if (colors.empty()) {
        return; // nothing to cycle
    }
    Reset();
    cycle = GetRuntime().Get<Engine::Routines>().Start(*this, Cycle());
}

// Needs a non-empty list, which Awake checks first. From the default indices, with delta at 0 and
// two or more entries, the gradient starts on entry 0 and heads for entry 1.
void ColorController::Reset() {
    Shuffle();
    time = -delta;
    nextColor();
    blockIndexFrom = 0;
    blockIndexTo = 1;
    bgIndexFrom = 0;
    bgIndexTo = 1;
    bgTopColor = colors[0].TopColor;
    bgBottomColor = colors[0].BottomColor;
}

void ColorController::Shuffle() {
    // Never an entry with itself: a palette of two always swaps.
    Engine::Random& random = GetRuntime().Get<OutfitDraws>().Random();
    for (int k = static_cast<int>(colors.size()) - 1; k >= 1; --k) {
        const int j = random.Range(0, k);
        std::swap(colors[static_cast<std::size_t>(j)], colors[static_cast<std::size_t>(k)]);
    }
}

void ColorController::nextColor() {
    const int count = static_cast<int>(colors.size());
    if (count == 0) {
        return;
    }
    bgIndexFrom = bgIndexFrom + 1 >= count ? 0 : bgIndexFrom + 1;
    bgIndexTo = bgIndexFrom + 1 >= count ? 0 : bgIndexFrom + 1;
    const float t = std::clamp(time, 0.0f, 1.0f);
    const ColorBP& from = colors[static_cast<std::size_t>(bgIndexFrom)];
    const ColorBP& to = colors[static_cast<std::size_t>(bgIndexTo)];
    topBGTo = glm::mix(from.TopColor, to.TopColor, t);
    bottomBGTo = glm::mix(from.BottomColor, to.BottomColor, t);
}

Engine::Routine ColorController::Cycle() {
    for (;;) {
        co_await Engine::WaitSeconds(kStepSeconds);
        nextColor();
    }
}

void ColorController::Update() {
    if (colors.empty()) {
        return;
    }
    // A 3-second frame at speed 0.5 would give 1.5; the clamp to 1 lands on the target instead of
    // passing it.
    const float step = std::clamp(GetRuntime().GetTime().DeltaTime() * bgTransitionSpeed, 0.0f, 1.0f);
    bgTopColor = glm::mix(bgTopColor, topBGTo, step);
    bgBottomColor = glm::mix(bgBottomColor, bottomBGTo, step);
    const glm::vec4 gap = bgBottomColor - bottomBGTo;
    // Arrival is a squared distance, so 1e-10 means within 0.00001. The ease slows as it closes
    // in: at speed 0.5 about 8% of the gap is left after five seconds, so the timer usually steps
    // first.
    if (glm::dot(gap, gap) < 1e-10f) {
        nextColor();
    }
    if (backgroundMat) {
        backgroundMat->SetColor("_TopColor", bgTopColor);
        backgroundMat->SetColor("_BottomColor", bgBottomColor);
    }
}

} // namespace Vond::Customisation
