#pragma once
// The dunk: every dunk is launched through Dunk. The player's own dunk is aimed
// in slow motion: DunkJump drops the game's time scale to a quarter and opens
// the aim (DunkStart); the drag stores the aim; release, or the strike at the
// latest (DunkStop), brings the time scale back to 1. The strike hands the ball
// to the enemies (PlayerShotToEnemyArea) and gives the player control back.

#include "engine/core/Behaviour.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/frame/events/ListenerHandle.hpp"

#include <glm/vec3.hpp>
#include <vector>

namespace Vond::Dunewave {

struct BallContactInfo;

class DunkManager : public Engine::Behaviour {
public:
    static constexpr float kSlowMotion = 0.25f; // time scale while the player aims a dunk

    bool DunkInput = false; // the player is aiming a dunk
    // The last aim the player drew; never reset, so an unaimed dunk goes where
    // the previous one was aimed (zero before the first: the side's own point).
    glm::vec3 PlayerTargetPosition{0.0f};

    void Initialize();
    // `targetHeight` m of apex above the ball; `dunkStatus` lets the receiver dunk.
    void Dunk(glm::vec3 shotTargetPosition, float targetHeight, bool dunkStatus, const BallContactInfo& info);
    // The slow motion is on (this manager set it and has not brought it back).
    bool SlowMotion() const { return slowMotion; }

    // A level torn down in the slow motion must not leave the game slowed.
    void OnDisable() override;

private:
    std::vector<Vond::Managers::Events::ListenerHandle> listeners; // bus registrations, gone with it
    void DunkJump();
    void DunkStart();
    void DunkDrawing(const Vond::Managers::Events::Vector3Args* args);
    void DunkDrawEnd();
    void DunkStop();
    void SetTimeScale(float scale);

    bool slowMotion = false;
};

} // namespace Vond::Dunewave
