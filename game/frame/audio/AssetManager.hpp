#pragma once
// Assets by string key: sprite names, object templates, materials and texture
// names, authored as key/value lists and looked up by game code (the game
// panel takes its currency display from GetTemplate("CurrencyUI")).

#include "engine/core/Scene.hpp"
#include "engine/render/Material.hpp"
#include "game/frame/utility/DictionaryData.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vond::Managers {

class AssetManager {
public:
    // Editor lists. Sprites and textures are the names the renderer knows them by.
    std::vector<Data::DictionaryData<std::string>> SpriteData;
    std::vector<Data::DictionaryData<Engine::ObjectTemplate>> TemplateData;
    std::vector<Data::DictionaryData<std::shared_ptr<Engine::Material>>> MaterialData;
    std::vector<Data::DictionaryData<std::string>> TextureData;

    // Builds the maps from the lists, in list order. A key listed twice in one
    // list keeps its first entry and logs a warning.
    void Initialize();
    bool IsInitialized() const { return initialized; }

    // None when the key is absent.
    const std::string* GetSprite(const std::string& key) const;
    const Engine::ObjectTemplate* GetTemplate(const std::string& key) const;
    std::shared_ptr<Engine::Material> GetMaterial(const std::string& key) const;
    const std::string* GetTexture(const std::string& key) const;

private:
    std::map<std::string, std::string> sprites;
    std::map<std::string, Engine::ObjectTemplate> templates;
    std::map<std::string, std::shared_ptr<Engine::Material>> materials;
    std::map<std::string, std::string> textures;
    bool initialized = false;
};

} // namespace Vond::Managers
