#pragma once
// One pool's set-up: the template, its name (the PoolID name it serves), how
// many to make at start-up, and whether its objects return when deactivated.

#include "engine/core/Scene.hpp"

#include <string>

namespace Vond::Managers::Pool {

struct PoolObject {
    Engine::ObjectTemplate ObjectTemplate;
    std::string PoolName;
    int ObjectCount = 0;
    bool GoBackOnDisable = true;
};

} // namespace Vond::Managers::Pool
