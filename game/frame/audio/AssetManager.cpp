/*
 * Turns the authored key/value lists into maps and answers lookups from those. Initialize has to
 * run first, since until then every lookup finds nothing.
 */
#include "game/frame/audio/AssetManager.hpp"

#include "engine/core/Log.hpp"

namespace Vond::Managers {

namespace {

template <typename T>
void Fill(std::map<std::string, T>& map, const std::vector<Data::DictionaryData<T>>& list, const char* kind) {
    for (const auto& entry : list) {
        // emplace leaves an existing entry untouched and reports false, which is how the first of
        // two equal keys wins.
        if (!map.emplace(entry.Key, entry.Value).second) {
            Engine::Log::Warning(std::string("AssetManager: ") + kind + " key '" + entry.Key +
                                 "' is listed twice; the first entry is kept");
        }
    }
}

// The pointer leads into the map itself, so it holds only until the next Initialize clears that
// map; callers should not keep it across one.
template <typename T> const T* Find(const std::map<std::string, T>& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

} // namespace

void AssetManager::Initialize() {
    // A second call rebuilds from the lists rather than reporting every key twice.
    sprites.clear();
    templates.clear();
    materials.clear();
    textures.clear();
    Fill(sprites, SpriteData, "sprite");
    Fill(templates, TemplateData, "template");
    Fill(materials, MaterialData, "material");
    Fill(textures, TextureData, "texture");
    initialized = true;
}

const std::string* AssetManager::GetSprite(const std::string& key) const {
    return Find(sprites, key);
}
const Engine::ObjectTemplate* AssetManager::GetTemplate(const std::string& key) const {
    return Find(templates, key);
}
std::shared_ptr<Engine::Material> AssetManager::GetMaterial(const std::string& key) const {
    const auto* found = Find(materials, key);
    // Hands out a shared owner, so the material outlives a rebuild of the maps.
    return found ? *found : nullptr;
}
const std::string* AssetManager::GetTexture(const std::string& key) const {
    return Find(textures, key);
}

} // namespace Vond::Managers
