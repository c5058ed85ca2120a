#pragma once
// "ManagerScene": the hub and its managers, loaded first and kept for the run.

namespace Engine {
class Scene;
}

namespace Vond::Content {

void BuildManagerScene(Engine::Scene& scene);

} // namespace Vond::Content
