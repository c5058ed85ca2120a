/*
 * Gives a scene its top-level objects, which it owns through `roots`, and searches the whole tree
 * under them by name.
 */
#include "engine/core/Scene.hpp"

#include "engine/core/Runtime.hpp"

namespace Engine {

Scene::Scene(Runtime& runtime, std::string name, std::string path)
    : runtime(&runtime), name(std::move(name)), path(std::move(path)) {}

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string objectName) {
    auto obj = std::unique_ptr<Object>(new Object(*runtime, *this, std::move(objectName)));
    Object& ref = *obj;
    roots.push_back(std::move(obj));
    return ref;
}

Object* Scene::Find(const std::string& objectName) const {
    Object* found = nullptr;
    Visit(true, [&](const Object& o) {
        if (o.Name() == objectName) {
            found = const_cast<Object*>(&o);
            // Returning false ends the walk, so the first match wins; the result stays null when
            // nothing matches.
            return false;
        }
        return true;
    });
    return found;
}

} // namespace Engine
