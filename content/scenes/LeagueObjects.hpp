#pragma once
// The league's object on the hub: the league manager with its ladder set-up and,
// beside it, the name generator with the shipped name chain, both read from
// assets/league. A file that cannot be used is logged as an error and leaves
// the manager without data (the app refuses to start before that).

namespace Engine {
class Object;
}
namespace Vond::LeagueSystem {
class LeagueManager;
}

namespace Vond::Content {

Vond::LeagueSystem::LeagueManager& BuildLeagueObjects(Engine::Object& object);

} // namespace Vond::Content
