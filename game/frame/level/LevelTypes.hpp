#pragma once
// How the levels of the game are authored: one scene per level, or one object
// template per level instantiated into a shared level scene. The numbers are
// stored in data, so they must not change.

#include <cstdint>

namespace Vond::Managers {

enum class LevelTypes : std::int32_t {
    None = 0,     // no levels: nothing can be chosen or loaded
    Scene = 1,    // each level is a scene, loaded beside the manager scene
    Template = 2, // each level is an object template put into one level scene
};

} // namespace Vond::Managers
