#pragma once
// What the level flow asks of a level once it has loaded: the level's registry wires its
// objects up, in the fixed order that decides the order of their listeners on the bus.
// The match's registry implements it; the flow finds the first one in the loaded scenes
// by this face, so it never names the match.

namespace Vond::Managers {

class LevelRegistry {
public:
    virtual ~LevelRegistry() = default;
    // Called once per loaded level, after the level's behaviours have run their own
    // ordered initialisation.
    virtual void RegisterAllClass() = 0;

protected:
    LevelRegistry() = default;
    LevelRegistry(const LevelRegistry&) = default;
    LevelRegistry& operator=(const LevelRegistry&) = default;
};

} // namespace Vond::Managers
