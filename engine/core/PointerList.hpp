#pragma once
// The list systems keep of the components that take part in them (animators,
// emitters, virtual cameras): each member once, in the order it joined.

#include <algorithm>
#include <vector>

namespace Engine::PointerList {

template <typename T> void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) {
        list.push_back(&item);
    }
}

template <typename T> void Remove(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

} // namespace Engine::PointerList
