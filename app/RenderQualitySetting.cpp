/*
 * Maps the saved quality text to the runtime's quality, with Automatic covering both a missing and
 * an unknown value. A --quality value travels through the save as well, so both cases share the
 * one lookup.
 */
#include "app/RenderQualitySetting.hpp"

#include "engine/core/Log.hpp"
#include "engine/store/PrefsStore.hpp"

namespace Vond::App {

void ApplyRenderQuality(const Options& options, Engine::Runtime& runtime) {
    auto& store = runtime.Get<Engine::PrefsStore>();
    if (!options.quality.empty()) {
        store.SetString(kGraphicsQualityKey, options.quality); // a failed write logs its own error
    }
    const std::string saved = store.GetString(kGraphicsQualityKey);
    Engine::RenderQuality quality = Engine::RenderQuality::Automatic;
    if (saved == "low") {
        quality = Engine::RenderQuality::Low;
    } else if (saved == "high") {
        quality = Engine::RenderQuality::High;
    } else if (!saved.empty()) {
        // An unknown word only warns: quality keeps Automatic, and the text stays in the save.
        Engine::Log::Warning(std::string("Saved setting \"") + kGraphicsQualityKey + "\" is '" + saved +
                             "', neither low nor high; the machine decides");
    }
    runtime.Application().renderQuality = quality;
}

} // namespace Vond::App
