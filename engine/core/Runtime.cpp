/*
 * Drives the engine frame by frame and carries behaviours through their life: registered, awoken,
 * enabled, started, updated, disabled, destroyed. Step takes in the time, runs input, pending
 * scene work and queued starts, then fixed steps, updates and late updates, and at last sweeps the
 * objects marked for destruction. Each phase has a list of behaviours and a parallel byte list
 * telling which may run. Freed entries are set to null instead of erased, so that indexes and
 * running loops stay valid; Sweep closes the gaps later.
 */
#include "engine/core/Runtime.hpp"

#include "engine/core/Behaviour.hpp"
#include "engine/core/Object.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Engine {
namespace {
Runtime* current = nullptr;
// Only ever counts up, so each runtime gets its own id, starting at 1; PerRuntime uses 0 for the
// time when no runtime is alive.
std::uint64_t generation = 0;
} // namespace

// Remembers the runtime that was current, so runtimes can nest: destroying the inner one makes the
// outer one current again.
Runtime::Runtime(std::uint32_t seed) : id(++generation), random(seed), scenes(*this), previous(current) {
    current = this;
}

Runtime::~Runtime() {
    quitting = true;
    // Scenes go before the systems, so the systems still exist while objects are being unloaded.
    scenes.UnloadAll();
    systemsGoing = true;
    systems.clear();
    if (current == this) {
        current = previous;
    }
}

Runtime& Runtime::Current() {
    if (!current) {
        throw std::logic_error("no engine runtime is alive");
    }
    return *current;
}

bool Runtime::HasCurrent() {
    return current != nullptr;
}
std::uint64_t Runtime::Generation() {
    return generation;
}

// Inserts before the first system of a higher order, so the list stays sorted and systems of equal
// order run in the order they were added.
void Runtime::AddSystem(std::type_index type, std::unique_ptr<System> system) {
    SystemOrder order = system->Order();
    auto it = std::find_if(systems.begin(), systems.end(), [&](const SystemSlot& s) {
        return static_cast<int>(s.system->Order()) > static_cast<int>(order);
    });
    systems.insert(it, SystemSlot{type, std::move(system)});
}

Runtime::BuildScope::~BuildScope() {
    // Only the outermost scope brings the depth to zero, so no behaviour queued in a nested build
    // wakes while the tree around it is still incomplete.
    if (--runtime.buildDepth == 0) {
        // Wakes may build more objects; those join the list and wake in turn.
        for (std::size_t i = 0; i < runtime.pendingWake.size(); ++i) {
            // FreeObject blanks the entry of a behaviour that was freed while waiting.
            if (Behaviour* b = runtime.pendingWake[i]) {
                runtime.Wake(*b);
            }
        }
        runtime.pendingWake.clear();
    }
}

// Enters the behaviour in the registry and in the list of each phase its bits name: updatePhases
// of 5, binary 101, means phases 0 and 2, FixedUpdate and LateUpdate. The stored indexes let it be
// found again without a search.
void Runtime::RegisterBehaviour(Behaviour& b) {
    b.registryIndex = behaviours.size();
    behaviours.push_back(&b);
    for (int phase = 0; phase < 3; ++phase) {
        if (b.updatePhases & (1u << phase)) {
            b.phaseIndex[phase] = phaseLists[phase].size();
            phaseLists[phase].push_back(&b);
            // Starts at 0, since nothing runs before Start; the byte must sit at the same index as
            // the pointer.
            phaseRuns[phase].push_back(0);
        }
    }
    if (buildDepth > 0) {
        pendingWake.push_back(&b);
    } else {
        Wake(b);
    }
}

// Calls Awake at most once, then settles the enabled state. It may be called again for the same
// behaviour, and does nothing for one whose object is marked for destruction.
void Runtime::Wake(Behaviour& b) {
    if (b.IsDestroyed() || b.Owner().IsDestroyed()) {
        return;
    }
    if (!b.awoken) {
        if (!b.Owner().ActiveInHierarchy()) {
            return; // wakes when its object first becomes active
        }
        // Set before the call, so that a Wake reached from inside Awake does not run Awake a
        // second time.
        b.awoken = true;
        b.Awake();
    }
    RefreshEnabled(b);
}

// Copies the "started and enabled" state into the byte lists that RunPhase scans. It has to be
// called after either flag changes, or the behaviour would be skipped or looked at for nothing.
void Runtime::NoteRunnable(const Behaviour& b) {
    const std::uint8_t runs = b.started && b.enabledState ? 1 : 0;
    for (int phase = 0; phase < 3; ++phase) {
        const std::size_t i = b.phaseIndex[phase];
        // The stored index may be out of date, because RunPhase drops behaviours from a phase and
        // Sweep then moves others into their place; the byte is written only if the slot still
        // holds this behaviour.
        if (i < phaseLists[phase].size() && phaseLists[phase][i] == &b) {
            phaseRuns[phase][i] = runs;
        }
    }
}

// Compares what the enabled state should be with what it is and calls OnEnable or OnDisable only
// on a change, so repeated calls are harmless.
void Runtime::RefreshEnabled(Behaviour& b) {
    bool want = b.awoken && b.enabled && !b.IsDestroyed() && !b.Owner().IsDestroyed() &&
                b.Owner().ActiveInHierarchy();
    if (want && !b.enabledState) {
        // Stored before the callback, so a nested call from OnEnable sees the new state and does
        // not enable it twice.
        b.enabledState = true;
        NoteRunnable(b);
        b.OnEnable();
        // A behaviour switched off and on again before its first frame may still be queued; the
        // search keeps it from being entered twice.
        if (!b.started && std::find(pendingStart.begin(), pendingStart.end(), &b) == pendingStart.end()) {
            pendingStart.push_back(&b);
        }
    } else if (!want && b.enabledState) {
        b.enabledState = false;
        NoteRunnable(b);
        // Changes with every disable, so a number noted while the behaviour was enabled no longer
        // matches afterwards.
        ++b.enableGeneration;
        b.OnDisable();
    }
}

void Runtime::RunStarts() {
    // Goes by index and reads the size afresh, because Start may enable further behaviours; those
    // are appended and start in this same pass.
    for (std::size_t i = 0; i < pendingStart.size(); ++i) {
        Behaviour* b = pendingStart[i];
        if (b && !b->started && b->enabledState) {
            b->started = true;
            NoteRunnable(*b);
            b->Start();
        }
    }
    // Those switched off before their first frame leave too: switching on again
    // queues them anew, and a pooled crowd of them is not walked every frame.
    pendingStart.erase(std::remove_if(pendingStart.begin(), pendingStart.end(),
                                      [](Behaviour* b) { return !b || b->started || !b->enabledState; }),
                       pendingStart.end());
}

// Marks the whole subtree now but queues only its top, as DestroyNow covers the children. No
// callback runs here and enabledState is untouched, so marked behaviours can still get their phase
// calls until the sweep.
void Runtime::MarkForDestroy(Object& o) {
    TouchHierarchy();
    o.Visit(true, [](const Object& x) {
        const_cast<Object&>(x).destroyed = true;
        return true;
    });
    destroyQueue.push_back(&o);
}

// Takes a subtree down in fixed stages: mark, OnDisable for the enabled ones, OnDestroy for the
// awoken ones, word to the systems, then freeing. Each stage finishes for the whole subtree before
// the next begins, so every OnDisable comes before the first OnDestroy.
void Runtime::DestroyNow(Object& o) {
    TouchHierarchy();
    o.Visit(true, [](const Object& x) {
        const_cast<Object&>(x).destroyed = true;
        return true;
    });
    std::vector<Behaviour*> all;
    std::vector<Object*> objects;
    // Gathered up front, since the callbacks below may change the tree.
    o.Visit(true, [&](const Object& x) {
        objects.push_back(const_cast<Object*>(&x));
        for (auto& c : x.components) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                all.push_back(b);
            }
        }
        return true;
    });
    for (Behaviour* b : all) {
        if (b->enabledState) {
            b->enabledState = false;
            NoteRunnable(*b);
            ++b->enableGeneration;
            b->OnDisable();
        }
    }
    for (Behaviour* b : all) {
        // Also reaches behaviours that were not enabled, whose number the loop above left alone.
        ++b->enableGeneration;
        if (b->awoken) {
            b->OnDestroy();
        }
        b->destroyed = true;
    }
    for (Object* x : objects) {
        // Systems hear of each object while it is still allocated, so they can look at it as they
        // drop what they hold.
        for (auto& s : systems) {
            s.system->OnObjectDestroyed(*x);
        }
    }
    FreeObject(o);
}

// Blanks the pointers to the subtree in the runtime's lists, then takes the object out of its
// owner's list and deletes it. No behaviour callbacks are made here; DestroyNow has done that.
void Runtime::FreeObject(Object& o) {
    o.Visit(true, [&](const Object& x) {
        for (auto& c : x.components) {
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                if (b->registryIndex < behaviours.size() && behaviours[b->registryIndex] == b) {
                    behaviours[b->registryIndex] = nullptr;
                    ++freedSlots;
                }
                for (int phase = 0; phase < 3; ++phase) {
                    auto& list = phaseLists[phase];
                    // The slot may have been blanked by RunPhase already; testing for this
                    // behaviour avoids counting it as freed twice or blanking another's slot.
                    if (b->phaseIndex[phase] < list.size() && list[b->phaseIndex[phase]] == b) {
                        list[b->phaseIndex[phase]] = nullptr;
                        phaseRuns[phase][b->phaseIndex[phase]] = 0;
                        ++freedPhaseSlots[phase];
                    }
                }
                std::replace(pendingStart.begin(), pendingStart.end(), b, static_cast<Behaviour*>(nullptr));
                std::replace(pendingWake.begin(), pendingWake.end(), b, static_cast<Behaviour*>(nullptr));
            }
        }
        std::replace(destroyQueue.begin(), destroyQueue.end(), const_cast<Object*>(&x),
                     static_cast<Object*>(nullptr));
        return true;
    });
    auto& list = o.parent ? o.parent->children : o.scene->roots;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const std::unique_ptr<Object>& p) { return p.get() == &o; });
    if (it != list.end()) {
        // Moved out before the erase, so the destructor runs at the end of this block, when the
        // owner's list is already in order.
        std::unique_ptr<Object> owned = std::move(*it);
        list.erase(it);
    }
}

void Runtime::Sweep() {
    // OnDisable or OnDestroy may mark more objects; these join the end of the queue and go in the
    // same sweep.
    for (std::size_t i = 0; i < destroyQueue.size(); ++i) {
        if (Object* o = destroyQueue[i]) {
            DestroyNow(*o);
        }
    }
    destroyQueue.clear();
    // Compact the registry now and then so it does not grow without bound.
    std::size_t live = behaviours.size() - freedSlots;
    // Compacts only above 64 slots with more than half of them free: 100 slots with 60 freed leave
    // 40 live, and 80 < 100, so it runs; with 50 freed it does not.
    if (behaviours.size() > 64 && live * 2 < behaviours.size()) {
        behaviours.erase(std::remove(behaviours.begin(), behaviours.end(), nullptr), behaviours.end());
        freedSlots = 0;
        for (std::size_t i = 0; i < behaviours.size(); ++i) {
            // Indexes moved with the erase and must be rewritten, or FreeObject would miss the
            // slot and leave a dangling pointer.
            behaviours[i]->registryIndex = i;
        }
    }
    for (int phase = 0; phase < 3; ++phase) {
        auto& list = phaseLists[phase];
        std::size_t alive = list.size() - freedPhaseSlots[phase];
        if (list.size() > 64 && alive * 2 < list.size()) {
            list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
            freedPhaseSlots[phase] = 0;
            auto& runs = phaseRuns[phase];
            runs.resize(list.size());
            for (std::size_t i = 0; i < list.size(); ++i) {
                list[i]->phaseIndex[phase] = i;
                // The bytes are worked out again from the flags, since they were not moved along
                // with the pointers.
                runs[i] = list[i]->started && list[i]->enabledState ? 1 : 0;
            }
        }
    }
}

// Calls one phase on the behaviours that may run: 0 is FixedUpdate, 1 Update, 2 LateUpdate.
void Runtime::RunPhase(int phase) {
    // Behaviours added during the phase wait for the next one, as they have not started.
    std::vector<Behaviour*>& list = phaseLists[phase];
    const auto bit = static_cast<std::uint8_t>(1u << phase);
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Straight to the next behaviour that runs; the byte list is read afresh
        // after each call, since a behaviour made during one may move it.
        const std::uint8_t* runs = phaseRuns[phase].data();
        // With bytes 0 0 1 0 0 1 the scan jumps from 0 to 2, then from 3 to 5, so idle behaviours
        // cost no pointer read.
        const void* next = std::memchr(runs + i, 1, n - i);
        if (!next) {
            break;
        }
        i = static_cast<std::size_t>(static_cast<const std::uint8_t*>(next) - runs);
        Behaviour* b = list[i];
        if (b && b->started && b->enabledState) {
            switch (phase) {
            case 0:
                b->FixedUpdate();
                break;
            case 1:
                b->Update();
                break;
            default:
                b->LateUpdate();
                break;
            }
            // The call reached the empty default: the type has nothing to do here.
            if ((b->unusedPhases & bit) && list[i] == b) {
                // Blanked rather than erased, as the loop still counts on the positions; later
                // frames skip the slot until Sweep compacts the list.
                list[i] = nullptr;
                phaseRuns[phase][i] = 0;
                ++freedPhaseSlots[phase];
            }
        }
    }
}

// Advances the engine by one frame. Behaviours run before the systems in each phase, so a system
// sees what they did in that phase.
void Runtime::Step(double unscaledSeconds) {
    if (unscaledSeconds < 0) {
        unscaledSeconds = 0;
    }
    time.frameCount++;
    time.unscaledDeltaTime = unscaledSeconds;
    time.unscaledTime += unscaledSeconds;
    // A long frame is cut to the maximum before scaling, while the unscaled times keep the full
    // length. A time scale of 0 stops game time and with it the fixed steps, but Update still runs
    // with a delta of 0.
    double scaled = std::min(unscaledSeconds, Time::kMaximumDeltaTime) * time.timeScale;
    time.deltaTime = scaled;
    time.gameTime += scaled;

    input.BeginFrame();
    for (std::size_t i = 0; i < systems.size(); ++i) {
        systems[i].system->OnInput();
    }
    scenes.ProcessPending();
    RunStarts();

    // Whole physics steps up to the game time; the remainder carries over.
    auto target = static_cast<std::uint64_t>(std::floor(time.gameTime / Time::kFixedDeltaTime + 1e-7));
    while (time.fixedStepCount < target) {
        time.fixedStepCount++;
        time.fixedTime = static_cast<double>(time.fixedStepCount) * Time::kFixedDeltaTime;
        time.inFixedStep = true;
        RunPhase(0);
        for (std::size_t i = 0; i < systems.size(); ++i) {
            systems[i].system->OnFixedStep();
        }
        time.inFixedStep = false;
    }

    // Catches behaviours enabled since the first pass, for instance during a fixed step, so their
    // Start comes before their first Update.
    RunStarts();
    RunPhase(1);
    for (std::size_t i = 0; i < systems.size(); ++i) {
        systems[i].system->OnFrame();
    }
    RunPhase(2);
    for (std::size_t i = 0; i < systems.size(); ++i) {
        systems[i].system->OnLateFrame();
    }
    Sweep();
}

void Runtime::Quit() {
    // The destructor sets the same flag, so OnApplicationQuit goes out at most once and not while
    // the runtime is being destroyed.
    if (quitting) {
        return;
    }
    quitting = true;
    std::vector<Behaviour*> all;
    // Copied first, because a quit callback may create behaviours and so move the registry.
    for (Behaviour* b : behaviours) {
        if (b && b->awoken) {
            all.push_back(b);
        }
    }
    for (Behaviour* b : all) {
        b->OnApplicationQuit();
    }
    scenes.UnloadAll();
}

Object& Runtime::CreateObject(std::string name) {
    Scene* scene = scenes.ActiveScene();
    // With no active scene, an empty one is registered and loaded on the spot, so the new object
    // has somewhere to live.
    if (!scene) {
        scenes.Register("Untitled", "", nullptr);
        scene = scenes.LoadSceneNow("Untitled");
    }
    return scene->CreateObject(std::move(name));
}

Object& Runtime::Instantiate(const ObjectTemplate& objectTemplate, Object* parent) {
    return Instantiate(objectTemplate, parent, parent ? parent->Position() : glm::vec3(0.0f),
                       parent ? parent->Rotation() : glm::quat(1, 0, 0, 0));
}

Object& Runtime::Instantiate(const ObjectTemplate& objectTemplate, Object* parent, glm::vec3 position,
                             glm::quat rotation) {
    // Holds back waking until the pose is set and the template has added its parts, so Awake finds
    // the object complete. Unless an outer scope is open, waking happens before the caller gets
    // the object.
    BuildScope scope(*this);
    Object& root = parent ? parent->CreateChild(objectTemplate.name) : CreateObject(objectTemplate.name);
    // The position and rotation are world values, also under a parent, and are in place before the
    // build function runs.
    root.SetPosition(position);
    root.SetRotation(rotation);
    if (objectTemplate.build) {
        objectTemplate.build(root);
    }
    return root;
}

namespace {

// The first object, in scene order and then depth first, that `matches`.
template <typename Match> Object* FirstObject(const SceneManager& scenes, Match matches) {
    for (std::size_t i = 0; i < scenes.SceneCount(); ++i) {
        Object* found = nullptr;
        // Passing false skips inactive objects and everything below them, so name and tag searches
        // find active objects only and give null when none matches.
        scenes.GetSceneAt(i).Visit(false, [&](const Object& o) {
            if (matches(o)) {
                found = const_cast<Object*>(&o);
                // Stops the walk at the first match; going on would let a later one overwrite it.
                return false;
            }
            return true;
        });
        if (found) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

Object* Runtime::FindObject(const std::string& name) const {
    return FirstObject(scenes, [&name](const Object& o) { return o.Name() == name; });
}

Object* Runtime::FindWithTag(const std::string& tag) const {
    return FirstObject(scenes, [&tag](const Object& o) { return o.Tag() == tag; });
}

} // namespace Engine
