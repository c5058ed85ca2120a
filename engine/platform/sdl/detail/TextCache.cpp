/*
 * Renders labels with SDL_ttf and keeps their alpha as one-channel images packed into GL pages.
 * Init starts the font search on another thread, and the first Available or Get collects its
 * result. Get answers from `images`; on a miss it renders the label and passes the pixels to
 * Store, which asks `packer` for a place and drops labels by their lastUsed when there is none. A
 * place's page number indexes `pages`. Get, Collect and the destructor may make GL calls, so they
 * need the context current.
 */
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
    // A font index can name a file that has since gone; such a match counts as none, so the caller
    // can fall back.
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
    // With neither found both stay empty, which is why FinishSearch need only test the bold path.
    if (files.bold.empty()) {
        files.bold = files.regular;
    }
    if (files.regular.empty()) {
        files.regular = files.bold;
    }
    return files;
}

TextCache::TextCache(int pageSize, int maxPages) : packer(pageSize, std::max(maxPages, 2)) {}

// Fonts close before TTF_Quit shuts down the library they belong to. Placed entries share the page
// textures, which are deleted once from `pages`. If the search was never collected, destroying
// `search` waits for its thread.
TextCache::~TextCache() {
    for (auto& [key, entry] : images) {
        Release(entry);
    }
    if (!pages.empty()) {
        glDeleteTextures(static_cast<GLsizei>(pages.size()), pages.data());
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
    // FindFontFiles is static and touches no member, so the thread shares nothing with the cache
    // until get() hands the paths over.
    search = std::async(std::launch::async, &TextCache::FindFontFiles);
    return true;
}

void TextCache::FinishSearch() {
    // get() leaves the future invalid, so later calls stop here with `available` as it was set;
    // before Init it is still false.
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
        // The outline is a setting of the font object, so each width has its own opened font
        // instead of switching a shared one.
        TTF_SetFontOutline(font, outline);
    }
    fonts.emplace(key, font); // a failed open is remembered as null, not retried every frame
    return font;
}

namespace {

GLuint NewCoverageTexture(int width, int height, const unsigned char* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are packed one byte a pixel. Under the default alignment of 4, GL would take a row 5
    // wide to fill 8 bytes and skew the image.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

} // namespace

// A placed image's texture is a whole page, shared with other labels, so only the place goes back.
// The place is not reset here, so an entry must not be released twice.
void TextCache::Release(Entry& entry) {
    if (entry.place.Placed()) {
        packer.Free(entry.place);
    } else if (entry.image.texture != 0) {
        glDeleteTextures(1, &entry.image.texture);
    }
    entry.image.texture = 0;
}

void TextCache::DropUnusedSince(std::uint64_t frame) {
    for (auto it = images.begin(); it != images.end();) {
        if (it->second.lastUsed < frame) {
            Release(it->second);
            it = images.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::Rebuild() {
    for (auto& [key, entry] : images) {
        // Placed entries need no Release, as packer.Clear() takes back their places together. The
        // page textures stay in `pages` for reuse.
        if (!entry.place.Placed()) {
            Release(entry);
        }
    }
    images.clear();
    packer.Clear();
    ++generation;
    Log::Info("Text atlas full (" + std::to_string(pages.size()) + " pages): starting it again empty");
}

bool TextCache::Store(Entry& entry, const std::vector<unsigned char>& coverage, int width, int height,
                      std::uint64_t frame, const std::function<void()>& beforeRebuild) {
    // Each image keeps a blank pixel on every side inside its place, so filtering at its edges reads
    // nothing of its neighbours, and a reused place needs no clearing.
    const int w = width + 2;
    const int h = height + 2;
    std::vector<unsigned char> framed(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    // Shifts each row one pixel right and down: for a 3 × 2 image the frame is 5 × 4, and row 0
    // starts at index 1 * 5 + 1 = 6.
    for (int y = 0; y < height; ++y) {
        std::copy_n(coverage.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                    framed.begin() + static_cast<std::ptrdiff_t>(y + 1) * w + 1);
    }
    const int side = packer.PageSize();
    // entry.place stays unplaced, which tells Release to delete this texture. The coordinates step
    // inside the blank border: for w = 100, u runs from 0.01 to 0.99.
    if (w > side || h > side) {
        entry.image.texture = NewCoverageTexture(w, h, framed.data());
        entry.image.u0 = 1.0f / static_cast<float>(w);
        entry.image.v0 = 1.0f / static_cast<float>(h);
        entry.image.u1 = static_cast<float>(w - 1) / static_cast<float>(w);
        entry.image.v1 = static_cast<float>(h - 1) / static_cast<float>(h);
        return true;
    }
    // Labels not drawn for a while make room before another page opens, so a screen's labels stay
    // on few pages (one draw each); then labels not drawn this frame, which are in no queued draw. A
    // label whose size changes every frame (a pulsing button's) leaves one behind a frame.
    AtlasPacker::Place place = packer.Allocate(w, h, false);
    if (!place.Placed()) {
        // In frame 100 this drops labels last used before frame 70. Up to frame 30 the cut-off is
        // 0, which drops nothing, as the unsigned subtraction would wrap.
        DropUnusedSince(frame > kRecentFrames ? frame - kRecentFrames : 0);
        place = packer.Allocate(w, h);
    }
    if (!place.Placed()) {
        DropUnusedSince(frame);
        place = packer.Allocate(w, h);
    }
    if (!place.Placed()) {
        // This has to run before Rebuild, as the upload below may overwrite pixels that draws
        // still waiting would read.
        if (beforeRebuild) {
            beforeRebuild();
        }
        Rebuild();
        place = packer.Allocate(w, h); // fits an empty page: it is no larger than one
        if (!place.Placed()) {
            Log::Error("Text atlas: no room for a " + std::to_string(w) + " x " + std::to_string(h) +
                       " label on an empty page");
            return false;
        }
    }
    // A new page holds undefined pixels, but each label writes its whole framed place before it is
    // sampled. Pages survive a Rebuild.
    while (static_cast<int>(pages.size()) <= place.page) {
        pages.push_back(NewCoverageTexture(side, side, nullptr));
    }
    const GLuint texture = pages[static_cast<std::size_t>(place.page)];
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, place.x, place.y, w, h, GL_RED, GL_UNSIGNED_BYTE, framed.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    entry.place = place;
    entry.image.texture = texture;
    const float s = 1.0f / static_cast<float>(side);
    entry.image.u0 = static_cast<float>(place.x + 1) * s;
    entry.image.v0 = static_cast<float>(place.y + 1) * s;
    entry.image.u1 = static_cast<float>(place.x + 1 + width) * s;
    entry.image.v1 = static_cast<float>(place.y + 1 + height) * s;
    return true;
}

TextImage TextCache::Get(const TextKey& key, std::uint64_t frame,
                         const std::function<void()>& beforeRebuild) {
    if (!Available() || key.text.empty() || key.pixelSize <= 0) {
        return {};
    }
    auto it = images.find(key);
    if (it != images.end()) {
        it->second.lastUsed = frame;
        return it->second.image;
    }
    // Built outside the map, since Store may erase from `images` or clear it, which would destroy
    // an entry already in there.
    Entry entry;
    entry.lastUsed = frame;
    // Sizes beyond this are never legible UI and would make huge textures.
    TTF_Font* font = Font(std::clamp(key.pixelSize, 4, 400), key.bold, std::clamp(key.outline, 0, 40));
    if (font) {
        // Alignment is a setting of the font object, which labels of other alignments share, so it
        // is set before each render.
        TTF_SetFontWrappedAlign(font, key.align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                      : key.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                       : TTF_WRAPPED_ALIGN_LEFT);
        const SDL_Color white{255, 255, 255, 255};
        SDL_Surface* surface = key.wrapWidth > 0
                                   ? TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white,
                                                                    static_cast<Uint32>(key.wrapWidth))
                                   : TTF_RenderUTF8_Blended(font, key.text.c_str(), white);
        if (surface) {
            // ARGB8888 puts alpha in the top byte of each 32-bit pixel, so 0x80FFFFFF >> 24 gives
            // a coverage of 0x80.
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(surface);
            if (argb) {
                // The glyphs are white: their alpha is all the image holds.
                const int width = argb->w;
                const int height = argb->h;
                std::vector<unsigned char> coverage(static_cast<std::size_t>(width) *
                                                    static_cast<std::size_t>(height));
                for (int y = 0; y < height; ++y) {
                    const auto* row =
                        reinterpret_cast<const Uint32*>(static_cast<const unsigned char*>(argb->pixels) +
                                                        static_cast<std::ptrdiff_t>(y) * argb->pitch);
                    for (int x = 0; x < width; ++x) {
                        coverage[static_cast<std::size_t>(y * width + x)] =
                            static_cast<unsigned char>(row[x] >> 24);
                    }
                }
                SDL_FreeSurface(argb);
                if (width > 0 && height > 0 && Store(entry, coverage, width, height, frame, beforeRebuild)) {
                    entry.image.width = width;
                    entry.image.height = height;
                }
            }
        }
    }
    // A label that failed to render is stored as well, with texture 0, so it is not tried again
    // each frame, only after its entry has been dropped.
    return images.emplace(key, entry).first->second.image;
}

void TextCache::Collect(std::uint64_t frame, std::uint64_t maxIdleFrames) {
    // Guards the unsigned subtraction. In frame 1000 with 240 idle frames allowed, labels last
    // used before 760 go; the pages stay open.
    if (frame > maxIdleFrames) {
        DropUnusedSince(frame - maxIdleFrames);
    }
}

} // namespace Engine::detail
