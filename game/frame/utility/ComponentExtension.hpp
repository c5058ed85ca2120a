#pragma once
// Finds the behaviours of a kind below an object while leaving out the first one
// found, which is the object's own when it has one.

#include "engine/core/Component.hpp"
#include "engine/core/Object.hpp"

#include <vector>

namespace Vond::Extensions {

class ComponentExtension {
public:
    // Every T on the component's object and its active children, in hierarchy
    // order, minus the first one found.
    template <typename T>
    static std::vector<T*> GetComponentsInChildrensWithoutParent(const Engine::Component& component) {
        std::vector<T*> found = component.Owner().GetComponentsInChildren<T>(false);
        if (!found.empty()) {
            found.erase(found.begin());
        }
        return found;
    }
};

} // namespace Vond::Extensions
