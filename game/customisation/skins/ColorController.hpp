#pragma once
// The background gradient: it eases toward the next palette entry, stepping on
// when it arrives and at least every five seconds, in a shuffled order.

#include "engine/core/Behaviour.hpp"
#include "engine/render/Material.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineHandle.hpp"
#include "game/customisation/skins/ColorPalette.hpp"

#include <vector>

namespace Vond::Customisation {

class ColorController : public Engine::Behaviour {
public:
    const ColorPalette* colorPalette = nullptr;
    std::vector<ColorBP> colors;
    float delta = 0.0f;
    float time = 0.0f;
    int blockIndexFrom = 0, blockIndexTo = 1, bgIndexFrom = 0, bgIndexTo = 1;
    Engine::MaterialPtr backgroundMat; // reads "_TopColor" and "_BottomColor"
    float bgTransitionSpeed = 0.5f;    // fraction of the way per second
    glm::vec4 bgTopColor{1.0f}, bgBottomColor{1.0f}, topBGTo{1.0f}, bottomBGTo{1.0f};

    static constexpr float kStepSeconds = 5.0f;

    void Awake() override;
    void Update() override;
    void Reset();
    void Shuffle();
    void nextColor();

private:
    Engine::Routine Cycle();
    Engine::RoutineHandle cycle;
};

} // namespace Vond::Customisation
