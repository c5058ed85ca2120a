#pragma once
// The hand-off between the game thread and the audio thread. The game appends
// to its own list and publishes it by swapping vectors under a mutex (O(1));
// the audio thread only try-locks and swaps, so it never waits on the game and
// never allocates: the three vectors trade their storage around.

#include "engine/audio/detail/MixCommand.hpp"

#include <mutex>
#include <span>
#include <vector>

namespace Engine::detail {

class CommandQueue {
public:
    explicit CommandQueue(std::size_t reserve = 1024) {
        building.reserve(reserve);
        inbox.reserve(reserve);
        processing.reserve(reserve);
    }

    // Game thread.
    void Push(const MixCommand& command) { building.push_back(command); }
    std::vector<MixCommand>& Pending() { return building; }
    // Hands over what was pushed, unless the audio side has not taken the last
    // batch yet; then the commands wait for the next publish, in order.
    void Publish() {
        std::lock_guard lock(mutex);
        if (inbox.empty()) {
            inbox.swap(building);
        }
    }

    // Audio thread. Empty when nothing was published or the game holds the lock
    // this instant; the batch is then picked up by the next call.
    std::span<const MixCommand> Take() {
        processing.clear();
        if (mutex.try_lock()) {
            processing.swap(inbox);
            mutex.unlock();
        }
        return processing;
    }

private:
    std::mutex mutex;
    std::vector<MixCommand> building;   // game thread only
    std::vector<MixCommand> inbox;      // under the mutex
    std::vector<MixCommand> processing; // audio thread only
};

} // namespace Engine::detail
