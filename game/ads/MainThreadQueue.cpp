/*
 * Holds two vectors that Drain swaps under the lock, so callbacks run unlocked and may call Post
 * themselves without deadlocking on the mutex.
 */
#include "game/ads/MainThreadQueue.hpp"

#include <utility>

namespace Vond::Ads {

void MainThreadQueue::Post(std::function<void()> callback) {
    std::lock_guard lock(mutex);
    posted.push_back(std::move(callback));
}

void MainThreadQueue::Drain() {
    {
        std::lock_guard lock(mutex);
        running.swap(posted);
    }
    for (auto& callback : running) {
        callback();
    }
    running.clear();
}

bool MainThreadQueue::Empty() const {
    std::lock_guard lock(mutex);
    return posted.empty();
}

} // namespace Vond::Ads
