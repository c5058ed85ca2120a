/*
 * Binds each shake record to its bus event, whose raise runs Fire on that record.
 */
#include "game/match/camera/ShakeController.hpp"

#include "game/match/detail/MatchBus.hpp"

namespace Vond::Dunewave {

void ShakeData::RegisterToEvent(std::vector<Vond::Managers::Events::ListenerHandle>& listeners) {
    detail::Listen(listeners, EventType, Vond::Managers::Events::Listener::Of<&ShakeData::Fire>(this));
}

void ShakeData::Fire() {
    if (Engine::ImpulseSource* source = ImpulseSource.Get()) {
        source->GenerateImpulse();
    }
}

void ShakeController::SetEvent() {
    // Iterates by reference because the listener keeps the record's address, and a copy would be
    // gone after its pass.
    for (ShakeData& record : ShakeDatas) {
        record.RegisterToEvent(listeners);
    }
}

} // namespace Vond::Dunewave
