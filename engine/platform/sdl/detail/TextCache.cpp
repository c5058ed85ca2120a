#include "engine/platform/sdl/detail/TextCache.hpp"

#include "engine/core/Log.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <sys/stat.h>

namespace Engine::detail {
namespace {

bool FileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && stat(path.c_str(), &st) == 0;
}

// The file `config` picks for a pattern such as "DejaVu Sans:bold", or "".
std::string FindFontFile(FcConfig* config, const char* pattern) {
    std::string found;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (pat) {
        FcConfigSubstitute(config, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pat, &result);
        if (match) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
                found = reinterpret_cast<const char*>(file);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
    }
    return FileExists(found) ? found : std::string();
}

} // namespace

TextCache::FontFiles TextCache::FindFontFiles() {
    FontFiles files;
    // One configuration for both lookups: loading it is most of the cost.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        return files;
    }
    files.bold = FindFontFile(config, "DejaVu Sans:bold");
    files.regular = FindFontFile(config, "DejaVu Sans:book");
    FcConfigDestroy(config);
    if (files.bold.empty()) {
        files.bold = files.regular;
    }
    if (files.regular.empty()) {
        files.regular = files.bold;
    }
    return files;
}

TextCache::~TextCache() {
    for (auto& [key, entry] : images) {
        glDeleteTextures(1, &entry.image.texture);
    }
    for (auto& [key, font] : fonts) {
        TTF_CloseFont(font);
    }
    if (ttfStarted) {
        TTF_Quit();
    }
}

bool TextCache::Init(std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf: ") + TTF_GetError();
        return false;
    }
    ttfStarted = true;
    search = std::async(std::launch::async, &TextCache::FindFontFiles);
    return true;
}

void TextCache::FinishSearch() {
    if (!search.valid()) {
        return;
    }
    const FontFiles files = search.get();
    boldPath = files.bold;
    regularPath = files.regular;
    available = !boldPath.empty();
    if (!available) {
        Log::Warning(
            "Text disabled: no DejaVu Sans font found through fontconfig (install fonts-dejavu-core)");
    }
}

bool TextCache::Available() {
    FinishSearch();
    return available;
}

TTF_Font* TextCache::Font(int pixelSize, bool bold, int outline) {
    const auto key = std::make_tuple(pixelSize, bold, outline);
    auto it = fonts.find(key);
    if (it != fonts.end()) {
        return it->second;
    }
    TTF_Font* font = TTF_OpenFont((bold ? boldPath : regularPath).c_str(), pixelSize);
    if (font && outline > 0) {
        TTF_SetFontOutline(font, outline);
    }
    fonts.emplace(key, font); // a failed open is remembered as null, not retried every frame
    return font;
}

const TextImage& TextCache::Get(const TextKey& key, std::uint64_t frame) {
    if (!Available() || key.text.empty() || key.pixelSize <= 0) {
        return empty;
    }
    auto it = images.find(key);
    if (it != images.end()) {
        it->second.lastUsed = frame;
        return it->second.image;
    }
    Entry entry;
    entry.lastUsed = frame;
    // Sizes beyond this are never legible UI and would make huge textures.
    TTF_Font* font = Font(std::clamp(key.pixelSize, 4, 400), key.bold, std::clamp(key.outline, 0, 40));
    if (font) {
        TTF_SetFontWrappedAlign(font, key.align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                      : key.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                       : TTF_WRAPPED_ALIGN_LEFT);
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* surface = key.wrapWidth > 0
                                   ? TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white,
                                                                    static_cast<Uint32>(key.wrapWidth))
                                   : TTF_RenderUTF8_Blended(font, key.text.c_str(), white);
        if (surface) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
            SDL_FreeSurface(surface);
            if (rgba) {
                glGenTextures(1, &entry.image.texture);
                glBindTexture(GL_TEXTURE_2D, entry.image.texture);
                glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
                glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
                glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             rgba->pixels);
                glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
                glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
                entry.image.width = rgba->w;
                entry.image.height = rgba->h;
                SDL_FreeSurface(rgba);
            }
        }
    }
    return images.emplace(key, entry).first->second.image;
}

void TextCache::Collect(std::uint64_t frame, std::uint64_t maxIdleFrames) {
    for (auto it = images.begin(); it != images.end();) {
        if (frame - it->second.lastUsed > maxIdleFrames) {
            glDeleteTextures(1, &it->second.image.texture);
            it = images.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Engine::detail
