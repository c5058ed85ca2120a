#pragma once
// The player's dunk, aimed by dragging in slow motion. So far it takes its
// place on the bus and passes a dunk on as a plain hit; the aiming and the
// slow motion come with the dunk work.

#include "engine/core/Behaviour.hpp"

#include <glm/vec3.hpp>

namespace Vond::Dunewave {

struct BallContactInfo;

class DunkManager : public Engine::Behaviour {
public:
    glm::vec3 PlayerTargetPosition{0.0f}; // where the player aimed the dunk; zero when not aimed

    void Initialize();
    // For now a dunk is struck at once through the ball reaction manager.
    void Dunk(glm::vec3 shotTargetPosition, float targetHeight, bool dunkStatus, const BallContactInfo& info);

private:
    void OnDunkJump() {}
    void OnDunkStart() {}
    void OnDunkDrawing() {}
    void OnDunkDrawEnd() {}
    void OnDunkStop() {}
};

} // namespace Vond::Dunewave
