#pragma once
// A value that belongs to the engine runtime alive now: it starts from its
// default again whenever a new runtime is made, so statics holding an
// "instance" never carry one engine's objects into the next (or into a test).

#include "engine/core/Runtime.hpp"

#include <cstdint>

namespace Engine {

template <typename T> class PerRuntime {
public:
    T& Get() {
        const std::uint64_t id = Runtime::HasCurrent() ? Runtime::Current().Id() : 0;
        if (runtimeId != id) {
            value = T{};
            runtimeId = id;
        }
        return value;
    }

private:
    T value{};
    std::uint64_t runtimeId = 0;
};

} // namespace Engine
