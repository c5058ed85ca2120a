/*
 * Finds a routine by slot and serial through a weak pointer, so a stale handle cannot stop another
 * routine in its slot.
 */
#include "engine/routine/RoutineHandle.hpp"

#include "engine/routine/detail/RoutineStore.hpp"

namespace Engine {

bool RoutineHandle::IsRunning() const {
    auto s = store.lock();
    return s && s->Alive(index, serial);
}

void RoutineHandle::Stop() {
    auto s = store.lock();
    if (s && index < s->slots.size() && s->slots[index].serial == serial) {
        s->Stop(index);
    }
    store.reset();
}

} // namespace Engine
