#pragma once
// Plays the serve that starts every rally. So far it holds the serve records
// and the serving spots and takes its place on the bus; the walk-up, toss and
// strike come with the serve work.

#include "engine/core/Behaviour.hpp"
#include "game/match/ServiceInfo.hpp"

#include <memory>
#include <vector>

namespace Engine {
class Object;
}

namespace Vond::Dunewave {

class ServeManager : public Engine::Behaviour {
public:
    std::vector<std::shared_ptr<ServiceInfo>> serviceInfos;
    std::vector<Engine::Ref<Engine::Object>> PlayerServePoints; // serving spots behind the player's baseline
    std::vector<Engine::Ref<Engine::Object>> EnemyServePoints;  // serving spots behind the enemies' baseline

    void Initialize();
    // The first record of the requested kind; none when the table has no such record.
    std::shared_ptr<ServiceInfo> FindServiceInfo(Services kind) const;

private:
    void OnPlayerServicesStart() {}
};

} // namespace Vond::Dunewave
