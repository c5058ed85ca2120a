#include "game/match/camera/ShakeController.hpp"

#include "game/match/detail/MatchBus.hpp"

namespace Vond::Dunewave {

void ShakeData::RegisterToEvent() {
    detail::Listen(EventType, Vond::Managers::Events::Listener::Of<&ShakeData::Fire>(this));
}

void ShakeData::Fire() {
    if (Engine::ImpulseSource* source = ImpulseSource.Get()) {
        source->GenerateImpulse();
    }
}

void ShakeController::SetEvent() {
    for (ShakeData& record : ShakeDatas) {
        record.RegisterToEvent();
    }
}

} // namespace Vond::Dunewave
