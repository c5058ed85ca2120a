#pragma once
// Marks a pooled object: which pool it belongs to and whether it goes back by
// itself when deactivated. Reports moves away from the pool's parent.

#include "engine/core/Behaviour.hpp"
#include "game/frame/pool/PoolID.hpp"

#include <string>

namespace Vond::Managers::Pool {

class PoolElement : public Engine::Behaviour {
public:
    void Initialize(bool gBackOnDisable, PoolID id) {
        goBackOnDisable = gBackOnDisable;
        poolId = id;
    }
    PoolID PoolId() const { return poolId; }
    void SetPoolId(PoolID id) { poolId = id; }
    bool GoBackOnDisable() const { return goBackOnDisable; }
    // For animation events and buttons: deactivates the pooled object.
    void Deactivator();
    std::string ToString() const;

    void OnDisable() override;
    void OnApplicationQuit() override { isApplicationQuitting = true; }
    void OnTransformParentChanged() override;
    void OnDestroy() override;

private:
    PoolID poolId = PoolID::Currency;
    bool goBackOnDisable = false;
    bool isApplicationQuitting = false;
};

} // namespace Vond::Managers::Pool
