#pragma once
// The registry of scene builders and the list of loaded scenes. Loads and
// unloads are additive and asynchronous: they are applied at the scene step of a
// later frame, and their SceneOperation can be polled each frame.

#include "engine/core/Scene.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Runtime;

class SceneManager {
public:
    explicit SceneManager(Runtime& runtime) : runtime(runtime) {}
    ~SceneManager();

    // `path` is the asset path levels refer to, e.g. "Scenes/DeveloperTavik.scene".
    void Register(const std::string& name, const std::string& path, SceneBuilder builder);
    bool IsRegistered(const std::string& nameOrPath) const;
    std::string NameOf(const std::string& nameOrPath) const; // "" when unknown

    std::shared_ptr<SceneOperation> LoadSceneAsync(const std::string& nameOrPath);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(const std::string& nameOrPath);
    // Builds the scene at once, for the boot scene and for tests.
    Scene* LoadSceneNow(const std::string& nameOrPath);

    std::size_t SceneCount() const { return scenes.size(); }
    Scene& GetSceneAt(std::size_t index) const { return *scenes[index]; }
    Scene* GetSceneByName(const std::string& nameOrPath) const;
    Scene* ActiveScene() const { return active; }
    bool SetActiveScene(Scene* scene);
    bool HasPending() const { return !pending.empty(); }

    // Runtime frame step: applies queued operations. A load queued this frame
    // waits for the next one, so callers always see at least one frame pass.
    void ProcessPending();
    void UnloadAll();

private:
    struct Entry {
        std::string name;
        std::string path;
        SceneBuilder builder;
    };
    struct Pending {
        bool load;
        std::string name;
        std::shared_ptr<SceneOperation> op;
        std::uint64_t queuedFrame;
    };
    const Entry* FindEntry(const std::string& nameOrPath) const;
    Scene* Build(const Entry& entry);
    void Unload(Scene* scene);

    Runtime& runtime;
    std::vector<Entry> registry;
    std::vector<std::unique_ptr<Scene>> scenes;
    std::vector<Pending> pending;
    Scene* active = nullptr;
};

} // namespace Engine
