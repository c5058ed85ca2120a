#pragma once
// A loaded scene: a name, the path it was registered under, and its top-level
// objects. Scenes are built by code (a builder registered by name and path).

#include "engine/core/Object.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Runtime;

class Scene {
public:
    Scene(Runtime& runtime, std::string name, std::string path);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    const std::string& Path() const { return path; }
    bool IsLoaded() const { return loaded; }
    Runtime& GetRuntime() const { return *runtime; }

    Object& CreateObject(std::string objectName);
    std::size_t RootCount() const { return roots.size(); }
    Object& Root(std::size_t index) const { return *roots[index]; }
    const std::vector<std::unique_ptr<Object>>& Roots() const { return roots; }
    Object* Find(const std::string& objectName) const; // first by name, depth first

    template <typename F> bool Visit(bool includeInactive, F&& visitor) const {
        for (std::size_t i = 0; i < roots.size(); ++i) {
            if (!roots[i]->Visit(includeInactive, visitor)) {
                return false;
            }
        }
        return true;
    }

private:
    friend class Object;
    friend class Runtime;
    friend class SceneManager;
    Runtime* runtime;
    std::string name;
    std::string path;
    bool loaded = false;
    std::vector<std::unique_ptr<Object>> roots;
};

// Builds the contents of a freshly created scene.
using SceneBuilder = std::function<void(Scene&)>;

// Makes a fresh object tree under `root` (root already exists, named after the template).
struct ObjectTemplate {
    std::string name;
    std::function<void(Object& root)> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

// Progress of an additive load or unload; it completes on a later frame.
class SceneOperation {
public:
    bool IsDone() const { return done; }
    float Progress() const { return done ? 1.0f : 0.9f * progress; }
    // The scene once loaded (none for an unload or a failed load).
    Scene* GetScene() const { return scene; }
    bool Failed() const { return failed; }

private:
    friend class SceneManager;
    bool done = false;
    bool failed = false;
    float progress = 0.0f;
    Scene* scene = nullptr;
};

} // namespace Engine
