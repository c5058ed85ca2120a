#pragma once
// The serve's aiming control. It opens when the player's athlete stands ready
// to serve; while the finger is down the aim is published every frame
// (TrajectoryDrawing) for the serve arc; on release the aim is blurred by the
// accuracy upgrade and published once (PlayerServicesStart), which starts the
// serve. The aim is measured from the court's centre, not from the server.

#include "game/frame/events/ListenerHandle.hpp"
#include "game/match/aim/AimIndicator.hpp"

#include <glm/vec3.hpp>
#include <vector>

namespace Vond::Dunewave {

class ServeIndicatorController : public AimIndicator {
public:
    // Bounds of the aim, metres in the court frame. They reach past the court's
    // lines (x = ±2.65, z = 6.5) so a long or wide drag can serve out.
    float XMax = 3.5f;
    float XMin = -3.5f;
    float ZMax = 7.5f;
    float ZMin = 0.5f;             // just over the net: a backward drag cannot aim into the own half
    float DefaultAccuracy = 60.0f; // accuracy upgrade value when no upgrade manager runs

    void Initialize();
    void ServicesEnabled();
    // The aim moved by the accuracy error e = ±(1 − accuracy / 100), the same
    // along x and z, then clamped to the bounds.
    glm::vec3 LinkAccuracyUpgrade(glm::vec3 targetShotPosition);
    float Accuracy() const;

protected:
    Bounds AimBounds() const override { return {XMin, XMax, ZMin, ZMax}; }
    void Held(glm::vec3 aim) override;
    void Released(glm::vec3 aim) override;

private:
    std::vector<Vond::Managers::Events::ListenerHandle> listeners; // bus registrations, gone with it
    void PlayerGoingToUseServiceReached() { ServicesEnabled(); }
};

} // namespace Vond::Dunewave
