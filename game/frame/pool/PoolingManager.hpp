#pragma once
// Hands out short-lived effect objects from first-in-first-out pools made at
// start-up, makes more when a pool runs dry, and recalls every object in use at
// each level restart or finish.

#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/frame/pool/ObjectQueue.hpp"
#include "game/frame/pool/PoolElement.hpp"
#include "game/frame/pool/ScriptablePooling.hpp"

#include <map>
#include <memory>
#include <vector>

namespace Vond::Managers {

class PoolingManager : public Engine::Behaviour {
public:
    std::shared_ptr<Pool::ScriptablePooling> PoolingData;
    Engine::Ref<Engine::Object> PoolParent;
    PoolID TestPoolId = PoolID::Currency;

    void Initialize();

    Engine::Object* GetObjectById(PoolID poolId);
    Engine::Object* GetObjectById(PoolID poolId, const Engine::Object& reference);
    Engine::Object* GetObjectById(PoolID poolId, glm::vec3 position);
    Engine::Object* GetObjectById(PoolID poolId, glm::vec3 position, glm::quat rotation);
    Engine::Object* GetObjectById(PoolID poolId, glm::vec3 position, glm::quat rotation,
                                  glm::vec3 targetScale);
    // The same, then starts the object's particle emitters.
    Engine::Object* GetParticleById(PoolID poolId, const Engine::Object& referance);
    Engine::Object* GetParticleById(PoolID poolId, const Engine::Object& referance, glm::vec3 targetScale);
    Engine::Object* GetParticleById(PoolID poolId, glm::vec3 position, glm::vec3 targetScale,
                                    const Engine::Object* parentInfo);

    void GoBackToPool(Pool::PoolElement& elementToGoBackToPool);
    void GoBackToPool(Engine::Object& poolObject);
    void GoBackToPool(PoolID poolId, Engine::Object& objectToAddPool);
    void PoolElementParentChanged(Pool::PoolElement& parentChangedObject);
    void OnPoolElementDestroyed(const Pool::PoolElement& destroyedPoolElement);
    Engine::Object* GetTestObject() { return GetObjectById(TestPoolId); }
    void ResetPool(const Events::EventArgs* args = nullptr);

    std::size_t IdleCount(PoolID poolId) const;

    // Plays particle effects on a pooled object; set by whoever owns particles.
    static inline void (*playParticles)(Engine::Object& object) = nullptr;

private:
    Engine::Object* Take(PoolID poolId, glm::vec3 position, glm::quat rotation, const glm::vec3* scale);
    Pool::ObjectQueue& Queue(PoolID poolId) { return objectPools[poolId]; }
    std::vector<Engine::Ref<Pool::PoolElement>> parentsChangedPoolObjects;
    std::map<PoolID, Pool::ObjectQueue> objectPools;
};

} // namespace Vond::Managers
