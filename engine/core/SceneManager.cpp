/*
 * Turns registered builders into live scenes and tears them down again. Async requests only join
 * `pending`; ProcessPending later resolves their names and hands them to Build or Unload, while
 * LoadSceneNow goes to Build directly. `scenes` owns the loaded scenes in load order, and `active`
 * points at one of them or is null.
 */
#include "engine/core/SceneManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Runtime.hpp"

#include <algorithm>

namespace Engine {

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, const std::string& path, SceneBuilder builder) {
    // A name registered again keeps its place and takes the new path and builder, so names stay
    // unique.
    for (Entry& e : registry) {
        if (e.name == name) {
            e.path = path;
            e.builder = std::move(builder);
            return;
        }
    }
    registry.push_back({name, path, std::move(builder)});
}

const SceneManager::Entry* SceneManager::FindEntry(const std::string& nameOrPath) const {
    for (const Entry& e : registry) {
        // The empty check keeps an entry without a path from matching an empty lookup through it.
        // The first match in registration order wins.
        if (e.name == nameOrPath || (!e.path.empty() && e.path == nameOrPath)) {
            return &e;
        }
    }
    return nullptr;
}

bool SceneManager::IsRegistered(const std::string& nameOrPath) const {
    return FindEntry(nameOrPath) != nullptr;
}

std::string SceneManager::NameOf(const std::string& nameOrPath) const {
    const Entry* e = FindEntry(nameOrPath);
    return e ? e->name : std::string();
}

std::shared_ptr<SceneOperation> SceneManager::LoadSceneAsync(const std::string& nameOrPath) {
    auto op = std::make_shared<SceneOperation>();
    // The name isn't looked up here; an unknown one shows up later as Failed() on the operation.
    pending.push_back({true, nameOrPath, op, runtime.GetTime().FrameCount()});
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(const std::string& nameOrPath) {
    auto op = std::make_shared<SceneOperation>();
    pending.push_back({false, nameOrPath, op, runtime.GetTime().FrameCount()});
    return op;
}

Scene* SceneManager::LoadSceneNow(const std::string& nameOrPath) {
    const Entry* e = FindEntry(nameOrPath);
    if (!e) {
        Log::Error("Scene '" + nameOrPath +
                   "' couldn't be loaded: no scene of that name or path is registered");
        return nullptr;
    }
    return Build(*e);
}

Scene* SceneManager::GetSceneByName(const std::string& nameOrPath) const {
    for (auto& s : scenes) {
        if (s->name == nameOrPath || (!s->path.empty() && s->path == nameOrPath)) {
            return s.get();
        }
    }
    return nullptr;
}

bool SceneManager::SetActiveScene(Scene* scene) {
    for (auto& s : scenes) {
        if (s.get() == scene) {
            active = scene;
            return true;
        }
    }
    return false;
}

Scene* SceneManager::Build(const Entry& entry) {
    scenes.push_back(std::make_unique<Scene>(runtime, entry.name, entry.path));
    Scene* scene = scenes.back().get();
    scene->loaded = true;
    // Set before the builder runs, so Runtime::CreateObject inside it has an active scene to add
    // to.
    if (!active) {
        active = scene;
    }
    {
        Runtime::BuildScope scope(runtime);
        if (entry.builder) {
            entry.builder(*scene);
        }
    }
    return scene;
}

void SceneManager::Unload(Scene* scene) {
    // Objects go in reverse order so later objects, which may refer to earlier
    // ones, are torn down first.
    while (!scene->roots.empty()) {
        Object& o = *scene->roots.back();
        // The loop relies on DestroyNow taking the object out of `roots`.
        runtime.DestroyNow(o);
    }
    scene->loaded = false;
    auto it = std::find_if(scenes.begin(), scenes.end(),
                           [&](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
    // The scene must be in the list. Holding it here keeps it alive until `active` has moved off
    // it.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes.erase(it);
    if (active == scene) {
        active = scenes.empty() ? nullptr : scenes.front().get();
    }
}

void SceneManager::ProcessPending() {
    std::uint64_t frame = runtime.GetTime().FrameCount();
    std::vector<Pending> ready;
    std::vector<Pending> later;
    // A request queued at frame count 7 is held while the count is 7 and runs once it reaches 8.
    for (auto& p : pending) {
        (p.queuedFrame < frame ? ready : later).push_back(std::move(p));
    }
    // Stored before any request runs, so whatever a builder queues lands in this list and waits
    // for a later frame.
    pending = std::move(later);
    for (Pending& p : ready) {
        if (p.load) {
            const Entry* e = FindEntry(p.name);
            if (!e) {
                Log::Error("Scene '" + p.name +
                           "' couldn't be loaded: no scene of that name or path is registered");
                p.op->failed = true;
            } else {
                p.op->scene = Build(*e);
            }
        } else {
            Scene* s = GetSceneByName(p.name);
            if (!s) {
                Log::Warning("Scene '" + p.name + "' couldn't be unloaded: it is not loaded");
                p.op->failed = true;
            } else {
                Unload(s);
            }
        }
        // Failed requests finish too, so IsDone() alone doesn't mean success.
        p.op->progress = 1.0f;
        p.op->done = true;
    }
}

void SceneManager::UnloadAll() {
    pending.clear();
    while (!scenes.empty()) {
        // Taking from the back unloads scenes in reverse load order.
        Unload(scenes.back().get());
    }
}

} // namespace Engine
