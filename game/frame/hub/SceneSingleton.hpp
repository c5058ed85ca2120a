#pragma once
// One instance per behaviour type, found in the loaded scenes or created on
// first use. The statics belong to one engine runtime: a new runtime starts
// from scratch, so every test begins clean.

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"

#include <cstdint>
#include <mutex>
#include <string>

namespace Vond::Utility {

template <typename T> class SceneSingleton : public Engine::Behaviour {
public:
    // Never none: creates an empty instance when the scenes hold none.
    static T* Instance() {
        std::lock_guard lock(m_Lock);
        Engine::Runtime& runtime = Engine::Runtime::Current();
        if (runtimeId != runtime.Id()) {
            runtimeId = runtime.Id();
            m_Instance.Reset();
            m_ShuttingDown = false;
            m_Stale = false;
        }
        // Searched again only once the instance is going: searching the scenes on
        // every call after a level reload was a twentieth of a headless match.
        if (!m_Instance || m_Stale) {
            m_Instance.Reset(runtime.FindFirst<T>(false));
            m_Stale = false;
        }
        if (!m_Instance) {
            Engine::Object& object = runtime.CreateObject(std::string(T::kTypeName) + " (Singleton)");
            m_Instance.Reset(&object.AddComponent<T>());
            m_ShuttingDown = false;
        }
        return m_Instance.Get();
    }
    static bool ShuttingDown() { return m_ShuttingDown; }

    void OnApplicationQuit() override {
        m_ShuttingDown = true;
        m_Stale = true;
    }
    void OnDestroy() override {
        m_ShuttingDown = true;
        m_Stale = true;
    }

private:
    static inline bool m_ShuttingDown = false;
    static inline bool m_Stale = false; // the held instance is quitting or destroyed
    static inline std::mutex m_Lock;
    static inline Engine::Ref<T> m_Instance;
    static inline std::uint64_t runtimeId = 0;
};

} // namespace Vond::Utility
