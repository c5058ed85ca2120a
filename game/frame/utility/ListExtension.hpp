#pragma once
// List helpers: the Fisher-Yates shuffle that orders the repeating levels, an
// exchange of two entries, and removal of a first occurrence.

#include "engine/core/Random.hpp"
#include "engine/core/Runtime.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Vond::Extensions {

class ListExtension {
public:
    // In place: for i from the last index down to 1, swap entry i with entry r,
    // r uniform in 0..i. Lists of fewer than two entries are left as they are.
    template <typename T> static std::vector<T>& Shuffle(std::vector<T>& list, Engine::Random& random) {
        for (std::size_t i = list.size(); i-- > 1;) {
            auto r = static_cast<std::size_t>(random.Range(0, static_cast<int>(i) + 1));
            Swap(list, i, r);
        }
        return list;
    }
    // With the running engine's seeded random source.
    template <typename T> static std::vector<T>& Shuffle(std::vector<T>& list) {
        return Shuffle(list, Engine::Runtime::Current().GetRandom());
    }

    template <typename T> static void Swap(std::vector<T>& list, std::size_t indexA, std::size_t indexB) {
        using std::swap;
        swap(list[indexA], list[indexB]);
    }

    // Removes the first entry equal to `objToRemove`, if any; returns `objToRemove`.
    template <typename T> static T Vond_Remove(std::vector<T>& list, T objToRemove) {
        auto it = std::find(list.begin(), list.end(), objToRemove);
        if (it != list.end()) {
            list.erase(it);
        }
        return objToRemove;
    }
};

} // namespace Vond::Extensions
