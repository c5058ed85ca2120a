#pragma once
// The pool table: entry i is the pool of PoolID value i, named after it.

#include "game/frame/pool/PoolObject.hpp"

#include <vector>

namespace Vond::Managers::Pool {

struct ScriptablePooling {
    std::vector<PoolObject> PoolObjects;
};

} // namespace Vond::Managers::Pool
