#pragma once
// One engine instance: the clock, input, random source, scenes, behaviours and
// systems, and the frame loop that drives them. All process-wide engine state
// lives here, so a test that makes a fresh Runtime starts clean.

#include "engine/core/Input.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/RenderQuality.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/System.hpp"
#include "engine/core/Time.hpp"

#include <cstdint>
#include <deque>
#include <memory>
#include <typeindex>
#include <vector>

namespace Engine {

class Behaviour;
class Object;

struct Screen {
    int width = 1080;  // pixels
    int height = 1920; // pixels
    float dpi = 160.0f;
    // True while a back end draws every frame. Headless runs leave it off, so
    // work that only changes what the picture looks like can be skipped there.
    bool drawn = false;
    // The part no notch or rounded corner covers, pixels from the bottom left; a
    // zero size means the whole screen. Back ends that know it fill it in. Last,
    // so brace-initialised screens keep their meaning.
    int safeX = 0;
    int safeY = 0;
    int safeWidth = 0;
    int safeHeight = 0;
};

struct ApplicationSettings {
    int targetFrameRate = -1; // -1: platform default
    int vSyncCount = 1;
    RenderQuality renderQuality = RenderQuality::Automatic; // read by the window back end every frame
    // Work that can be done on another thread is, and its result is used when ready, rather than
    // the frame waiting for it: for a window on a real clock. Off, a run stays frame-for-frame
    // repeatable (a virtual clock, tests).
    bool backgroundLoading = false;
};

class Runtime {
public:
    explicit Runtime(std::uint32_t seed = 0x5eed);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime that was created last and is still alive. Game code that must
    // find "the" engine (singletons, static fronts) goes through this.
    static Runtime& Current();
    static bool HasCurrent();
    // Changes whenever a runtime is created, so per-type statics can tell a stale value.
    static std::uint64_t Generation();
    std::uint64_t Id() const { return id; }
    // Grows whenever an object is created, freed, marked for destruction,
    // reparented, switched on or off, or gets a component: systems that cache
    // walks of the hierarchy rebuild them when it moves.
    std::uint64_t HierarchyVersion() const { return hierarchyVersion; }

    Time& GetTime() { return time; }
    const Time& GetTime() const { return time; }
    Input& GetInput() { return input; }
    Random& GetRandom() { return random; }
    SceneManager& Scenes() { return scenes; }
    Screen& GetScreen() { return screen; }
    ApplicationSettings& Application() { return application; }

    // Runs one frame that took `unscaledSeconds` of real time. The order:
    //  1. input events applied; systems' input phase (touch routing)
    //  2. queued scene loads and unloads applied
    //  3. Start for behaviours that have not started
    //  4. as many physics steps of 0.02 s as the scaled time allows, each:
    //     behaviours' FixedUpdate, then systems' fixed step (timers, routines,
    //     tweens, physics with its triggers last)
    //  5. behaviours' Update
    //  6. systems' frame phase (timers, routines, tweens, animation, particles, audio)
    //  7. behaviours' LateUpdate, then systems' after-frame phase
    //  8. the destruction sweep
    void Step(double unscaledSeconds);
    // Calls OnApplicationQuit everywhere, then unloads every scene.
    void Quit();
    bool QuitRequested() const { return quitRequested; }
    void RequestQuit() { quitRequested = true; }

    // New object at the top of the active scene (the first scene when none is active).
    Object& CreateObject(std::string name);
    Object& Instantiate(const ObjectTemplate& objectTemplate, Object* parent = nullptr);
    Object& Instantiate(const ObjectTemplate& objectTemplate, Object* parent, glm::vec3 position,
                        glm::quat rotation);

    // Searches every loaded scene in load order, each depth first.
    template <typename T> T* FindFirst(bool includeInactive = false) const {
        T* found = nullptr;
        for (std::size_t i = 0; i < scenes.SceneCount() && !found; ++i) {
            scenes.GetSceneAt(i).Visit(includeInactive, [&](const Object& o) {
                found = o.GetComponent<T>();
                return found == nullptr;
            });
        }
        return found;
    }
    template <typename T> std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        FindAllInto(out, includeInactive);
        return out;
    }
    // FindAll into a list the caller keeps, so a repeated search reuses its room.
    template <typename T> void FindAllInto(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        for (std::size_t i = 0; i < scenes.SceneCount(); ++i) {
            scenes.GetSceneAt(i).Visit(includeInactive, [&](const Object& o) {
                o.AppendComponents(out);
                return true;
            });
        }
    }
    Object* FindObject(const std::string& name) const;
    Object* FindWithTag(const std::string& tag) const;

    // The system of type T, created on first use.
    template <typename T> T& Get() {
        if (T* known = Remembered<T>()) {
            return *known;
        }
        for (auto& s : systems) {
            if (s.type == std::type_index(typeid(T))) {
                return Remember(static_cast<T&>(*s.system));
            }
        }
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        AddSystem(std::type_index(typeid(T)), std::move(owned));
        return Remember(ref);
    }
    template <typename T> T* Find() const {
        if (T* known = Remembered<T>()) {
            return known;
        }
        for (auto& s : systems) {
            if (s.type == std::type_index(typeid(T))) {
                return &Remember(static_cast<T&>(*s.system));
            }
        }
        return nullptr;
    }

    // While a scope is open, Awake/OnEnable of new behaviours wait until it
    // closes, so a freshly built tree is complete before any of it wakes.
    class BuildScope {
    public:
        explicit BuildScope(Runtime& r) : runtime(r) { ++runtime.buildDepth; }
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Runtime& runtime;
    };

private:
    friend class Object;
    friend class Behaviour;
    friend class SceneManager;
    // The last system of each type found, per thread, tagged with the runtime it
    // belongs to: comparing type names against every system on each lookup was
    // a visible share of a headless frame. Systems live as long as their runtime.
    template <typename T> struct SystemMemo {
        std::uint64_t runtime = 0;
        T* system = nullptr;
    };
    template <typename T> static SystemMemo<T>& Memo() {
        static thread_local SystemMemo<T> memo;
        return memo;
    }
    template <typename T> T* Remembered() const {
        const SystemMemo<T>& m = Memo<T>();
        return m.runtime == id && !systemsGoing ? m.system : nullptr;
    }
    template <typename T> T& Remember(T& system) const {
        Memo<T>() = {id, &system};
        return system;
    }
    struct SystemSlot {
        std::type_index type;
        std::unique_ptr<System> system;
    };
    void AddSystem(std::type_index type, std::unique_ptr<System> system);

    // Behaviour lifecycle, driven by Object.
    void RegisterBehaviour(Behaviour& b);
    void Wake(Behaviour& b);
    void RefreshEnabled(Behaviour& b);
    // Writes whether `b` runs now into its slot of every phase list it is in.
    void NoteRunnable(const Behaviour& b);
    void MarkForDestroy(Object& o);
    void DestroyNow(Object& o);
    void FreeObject(Object& o);
    void RunStarts();
    void Sweep();
    void RunPhase(int phase);
    void TouchHierarchy() { ++hierarchyVersion; }

    std::uint64_t id;
    std::uint64_t hierarchyVersion = 0; // before the scenes: objects freed with them still count
    Time time;
    Input input;
    Random random;
    Screen screen;
    ApplicationSettings application;
    SceneManager scenes;
    std::vector<SystemSlot> systems;
    std::vector<Behaviour*> behaviours; // registration order; null where freed
    // Those that run in FixedUpdate, Update and LateUpdate, each in registration
    // order; null where freed.
    std::vector<Behaviour*> phaseLists[3];
    // Beside each phase list: 1 where that behaviour has started and is on. Pooled
    // and hidden behaviours sit switched off in the lists for long stretches, and
    // the phase loop skips them by this byte without touching the behaviour.
    std::vector<std::uint8_t> phaseRuns[3];
    // Null slots in `behaviours` and in each phase list, so the sweep need not count them.
    std::size_t freedSlots = 0;
    std::size_t freedPhaseSlots[3] = {0, 0, 0};
    std::vector<Behaviour*> pendingWake;
    std::vector<Behaviour*> pendingStart;
    // Lists reused by object-wide notifications (switching on and off,
    // reparenting), one per nesting level since an OnEnable may switch another
    // object, so a warm frame allocates nothing.
    std::deque<std::vector<Behaviour*>> scratchLists;
    std::size_t scratchDepth = 0;
    struct ScratchList {
        explicit ScratchList(Runtime& r) : runtime(r), list(r.TakeScratch()) {}
        ~ScratchList() { --runtime.scratchDepth; }
        ScratchList(const ScratchList&) = delete;
        ScratchList& operator=(const ScratchList&) = delete;
        Runtime& runtime;
        std::vector<Behaviour*>& list;
    };
    std::vector<Behaviour*>& TakeScratch() {
        if (scratchLists.size() <= scratchDepth) {
            scratchLists.emplace_back();
        }
        std::vector<Behaviour*>& list = scratchLists[scratchDepth++];
        list.clear();
        return list;
    }
    std::vector<Object*> destroyQueue;
    int buildDepth = 0;
    bool quitRequested = false;
    bool quitting = false;
    bool systemsGoing = false; // the destructor is freeing the systems: look them up the long way
    Runtime* previous = nullptr;
};

} // namespace Engine
