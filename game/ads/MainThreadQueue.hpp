#pragma once
// Callbacks handed over from any thread and run on the main thread, in the
// order they were posted, when the main thread drains the queue once a frame.
// An SDK whose own threads report loads and closings posts them here.

#include <functional>
#include <mutex>
#include <vector>

namespace Vond::Ads {

class MainThreadQueue {
public:
    // Safe from any thread.
    void Post(std::function<void()> callback);
    // Main thread only: runs what was posted before this call; callbacks posted
    // while it runs wait for the next drain, so one drain always ends.
    void Drain();
    bool Empty() const;

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> posted;
    std::vector<std::function<void()>> running;
};

} // namespace Vond::Ads
