/*
 * Turns engine callbacks on a pooled object into calls on the PoolingManager. Being disabled
 * queues the object again, being moved under another parent records it for the next reset, and
 * being destroyed is logged.
 */
#include "game/frame/pool/PoolElement.hpp"

#include "engine/core/Object.hpp"
#include "game/frame/hub/MainManager.hpp"
#include "game/frame/pool/PoolingManager.hpp"

namespace Vond::Managers::Pool {

namespace {
PoolingManager* Manager() {
    // During shutdown the hub is not asked for, so callers must accept null and do nothing.
    if (MainManager::ShuttingDown()) {
        return nullptr;
    }
    return MainManager::Instance()->GetPoolingManager();
}
} // namespace

void PoolElement::Deactivator() {
    Owner().SetActive(false);
}

std::string PoolElement::ToString() const {
    return Owner().Name() + " (PoolElement)";
}

void PoolElement::OnDisable() {
    // Objects being torn down (scene unload, quit) must not re-enter a queue.
    if (isApplicationQuitting || !goBackOnDisable || Owner().IsDestroyed()) {
        return;
    }
    if (PoolingManager* pool = Manager()) {
        pool->GoBackToPool(*this);
    }
}

void PoolElement::OnTransformParentChanged() {
    PoolingManager* pool = Manager();
    // A move back under PoolParent, as ResetPool makes, is not reported.
    if (pool && Owner().Parent() != pool->PoolParent.Get()) {
        pool->PoolElementParentChanged(*this);
    }
}

void PoolElement::OnDestroy() {
    if (isApplicationQuitting) {
        return;
    }
    if (PoolingManager* pool = Manager()) {
        pool->OnPoolElementDestroyed(*this);
    }
}

} // namespace Vond::Managers::Pool
