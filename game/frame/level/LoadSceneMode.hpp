#pragma once
// How a scene load treats the scenes already loaded.

namespace Vond::Managers::Scene {

enum class LoadSceneMode {
    Single,   // every loaded scene is unloaded first
    Additive, // loaded beside the others
};

} // namespace Vond::Managers::Scene
