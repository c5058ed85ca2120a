#pragma once
// The dunk's aiming control: the serve's drag without an arc or an accuracy
// error, clamped to the enemy half near the net, with a progress bar that
// fills while the player aims in slow motion. Release publishes the aim
// (DunkDrawEnd) and leaves the arrow and the landing mark (the aim marker,
// shown from the first aimed frame) up until the dunk is struck (DunkStop).

#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineHandle.hpp"
#include "game/frame/events/ListenerHandle.hpp"
#include "game/match/aim/AimIndicator.hpp"

#include <vector>

namespace Engine::Ui {
class Image;
}

namespace Vond::Dunewave {

class DunksIndicatorController : public AimIndicator {
public:
    static constexpr Bounds kDunkBounds{-2.5f, 2.5f, 1.5f, 3.9f}; // m: the enemy half, near the net
    static constexpr float kProgressStep = 0.04f;                 // fill per step at time scale 1
    static constexpr float kProgressWait = 0.05f;                 // s of real time per step at time scale 1

    Engine::Ref<Engine::Object> ProgressBarParent;
    Engine::Ref<Engine::Ui::Image> ProgressBar; // filled 0..1; only shows the passing time

    void Initialize();
    void DunkEnabled();
    void Buttonup(glm::vec3 aim);
    void UpdateProggressBar();
    void DunkClose();

protected:
    Bounds AimBounds() const override { return kDunkBounds; }
    // At real-time speed during the slow motion.
    float ArrowFollow(float deltaTime) const override;
    void Held(glm::vec3 aim) override;
    void Released(glm::vec3 aim) override { Buttonup(aim); }

private:
    std::vector<Vond::Managers::Events::ListenerHandle> listeners; // bus registrations, gone with it
    void DunkStart() { DunkEnabled(); }
    void DunkStop() { DunkClose(); }
    Engine::Routine FillProgressBar();

    Engine::RoutineHandle progressRoutine;
};

} // namespace Vond::Dunewave
