/*
 * Keeps one queue of idle objects per pool id. Initialize fills the queues from the pool table and
 * registers for the level events; the GetObjectById overloads all end in Take, which reuses a
 * queued object or makes a new one. Objects come back through GoBackToPool, usually when a
 * PoolElement is disabled, and ResetPool forces that by deactivating what sits under PoolParent.
 * Initialize needs the hub's event manager to exist.
 */
#include "game/frame/pool/PoolingManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/hub/MainManager.hpp"

namespace Vond::Managers {

using Pool::PoolElement;

namespace {
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

// Adds the component when the template has none, so every object made here can report back to its
// pool.
PoolElement& ElementOf(Engine::Object& object) {
    PoolElement* element = object.GetComponent<PoolElement>();
    return element ? *element : object.AddComponent<PoolElement>();
}
} // namespace

void PoolingManager::Initialize() {
    if (PoolingData) {
        auto& entries = PoolingData->PoolObjects;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // The entry's position picks the queue here, while Take finds the entry by PoolName,
            // so the table's order and names must both match PoolID.
            auto id = static_cast<PoolID>(i);
            auto& queue = Queue(id);
            queue.Clear();
            for (int n = 0; n < entries[i].ObjectCount; ++n) {
                Engine::Object& made = GetRuntime().Instantiate(entries[i].ObjectTemplate, PoolParent.Get());
                // Deactivated before the element learns goBackOnDisable, so the explicit Push
                // below is what queues the object.
                made.SetActive(false);
                ElementOf(made).Initialize(entries[i].GoBackOnDisable, id);
                queue.Push(made.Handle());
            }
        }
    }
    auto* bus = MainManager::Instance()->GetEventManager();
    bus->Register(EventTypes::LevelRestart, Events::Listener::Of<&PoolingManager::ResetPool>(this));
    bus->Register(EventTypes::LevelFinish, Events::Listener::Of<&PoolingManager::ResetPool>(this));
}

Engine::Object* PoolingManager::GetObjectById(PoolID poolId) {
    return GetObjectById(poolId, glm::vec3(0.0f), kIdentity);
}

Engine::Object* PoolingManager::GetObjectById(PoolID poolId, const Engine::Object& reference) {
    return GetObjectById(poolId, reference.Position(), reference.Rotation());
}

Engine::Object* PoolingManager::GetObjectById(PoolID poolId, glm::vec3 position) {
    return GetObjectById(poolId, position, kIdentity);
}

Engine::Object* PoolingManager::GetObjectById(PoolID poolId, glm::vec3 position, glm::quat rotation) {
    return Take(poolId, position, rotation, nullptr);
}

// Common end of the lookups. A null scale leaves the object's scale as it is, so a reused object
// keeps the one from its last use.
Engine::Object* PoolingManager::Take(PoolID poolId, glm::vec3 position, glm::quat rotation,
                                     const glm::vec3* scale) {
    auto& queue = Queue(poolId);
    Engine::Object* object = nullptr;
    // Objects destroyed by someone else since they returned are dropped, not handed out.
    while (!queue.Empty() && !object) {
        // The entry is popped whether or not it is usable, so the loop ends with a live object or
        // an empty queue.
        Engine::Object* candidate = queue.Front().Get();
        queue.Pop();
        if (candidate && !candidate->IsDestroyed()) {
            object = candidate;
        }
    }
    if (object) {
        object->SetPosition(position);
        object->SetRotation(rotation);
    } else {
        if (!PoolingData) {
            return nullptr;
        }
        // The pool ran dry. The new object joins this pool for good once it returns, so the pool
        // grows to its peak use.
        const Pool::PoolObject* entry = nullptr;
        for (const auto& e : PoolingData->PoolObjects) {
            if (e.PoolName == PoolIDName(poolId)) {
                entry = &e;
                break;
            }
        }
        if (!entry) {
            return nullptr;
        }
        object = &GetRuntime().Instantiate(entry->ObjectTemplate, PoolParent.Get(), position, rotation);
        ElementOf(*object).Initialize(entry->GoBackOnDisable, poolId);
    }
    if (scale) {
        object->SetLocalScale(*scale);
    }
    // Activation comes last, so the object wakes with its position, rotation and any requested
    // scale already set.
    object->SetActive(true);
    return object;
}

Engine::Object* PoolingManager::GetObjectById(PoolID poolId, glm::vec3 position, glm::quat rotation,
                                              glm::vec3 targetScale) {
    return Take(poolId, position, rotation, &targetScale);
}

Engine::Object* PoolingManager::GetParticleById(PoolID poolId, const Engine::Object& referance) {
    return GetParticleById(poolId, referance.Position(), glm::vec3(1.0f), nullptr);
}

Engine::Object* PoolingManager::GetParticleById(PoolID poolId, const Engine::Object& referance,
                                                glm::vec3 targetScale) {
    return GetParticleById(poolId, referance.Position(), targetScale, nullptr);
}

Engine::Object* PoolingManager::GetParticleById(PoolID poolId, glm::vec3 position, glm::vec3 targetScale,
                                                const Engine::Object* parentInfo) {
    Engine::Object* object = GetObjectById(poolId, position, kIdentity);
    if (!object) {
        return nullptr;
    }
    object->SetLocalScale(targetScale);
    // The effect becomes a sibling of parentInfo, not its child, and copies its local position,
    // which replaces the position passed in. Leaving PoolParent also gets it listed for ResetPool.
    if (parentInfo) {
        object->SetParent(parentInfo->Parent(), false);
        object->SetLocalPosition(parentInfo->LocalPosition());
    }
    // Without a hook the object is still returned, placed and active, but no particles are
    // started.
    if (playParticles) {
        playParticles(*object);
    }
    return object;
}

// Called from OnDisable, so the object is already inactive; its parent is left alone and ResetPool
// brings strays home.
void PoolingManager::GoBackToPool(PoolElement& elementToGoBackToPool) {
    Queue(elementToGoBackToPool.PoolId()).Push(elementToGoBackToPool.Owner().Handle());
}

void PoolingManager::GoBackToPool(Engine::Object& poolObject) {
    poolObject.SetParent(PoolParent.Get());
    Queue(ElementOf(poolObject).PoolId()).Push(poolObject.Handle());
}

void PoolingManager::GoBackToPool(PoolID poolId, Engine::Object& objectToAddPool) {
    objectToAddPool.SetActive(false);
    Queue(poolId).Push(objectToAddPool.Handle());
}

// Holds a Ref, so an element destroyed before the next reset is skipped there. One moved twice is
// listed twice, which only repeats the same SetParent.
void PoolingManager::PoolElementParentChanged(PoolElement& parentChangedObject) {
    parentsChangedPoolObjects.emplace_back(&parentChangedObject);
}

void PoolingManager::OnPoolElementDestroyed(const PoolElement& destroyedPoolElement) {
    Engine::Log::Info("element Destroyed : " + destroyedPoolElement.ToString());
}

void PoolingManager::ResetPool(const Events::EventArgs* /*args*/) {
    std::vector<Engine::Ref<PoolElement>> moved;
    // The swap empties the member first, so a move recorded while this loop runs goes into a fresh
    // list and not the one being walked.
    moved.swap(parentsChangedPoolObjects);
    for (auto& ref : moved) {
        if (PoolElement* element = ref.Get()) {
            element->Owner().SetParent(PoolParent.Get());
        }
    }
    // Strays had to be re-parented first, since this search covers only what is under PoolParent.
    // Deactivating an element with goBackOnDisable set queues it through OnDisable.
    if (Engine::Object* parent = PoolParent.Get()) {
        for (PoolElement* element : parent->GetComponentsInChildren<PoolElement>(false)) {
            element->Owner().SetActive(false);
        }
    }
}

std::size_t PoolingManager::IdleCount(PoolID poolId) const {
    auto it = objectPools.find(poolId);
    if (it == objectPools.end()) {
        return 0;
    }
    std::size_t n = 0;
    // References that no longer resolve stay queued until Take drops them, so this can be lower
    // than the queue's Size().
    for (const auto& ref : it->second) {
        n += ref ? 1 : 0;
    }
    return n;
}

} // namespace Vond::Managers
