#pragma once
// Text rasterised by SDL2_ttf into a shared atlas of one-channel GL textures,
// cached by string and style so an unchanged label costs nothing per frame and
// labels on one page draw together. The font is DejaVu Sans (bold or book)
// found through fontconfig. Entries unused for a few seconds give their place
// back; when no page has room for a new one, those not drawn for half a second
// give theirs back before another page opens, then those not drawn this frame,
// and if that is not enough the atlas starts again empty
// (the labels still shown are rasterised again as they are drawn). A label
// larger than a page gets a texture of its own.

#include "engine/platform/sdl/detail/AtlasPacker.hpp"

#include <epoxy/gl.h>

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <tuple>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace Engine::detail {

// Glyph coverage in the red channel; u0, v0 is the image's top-left corner in texture
// coordinates, u1, v1 its bottom-right one.
struct TextImage {
    GLuint texture = 0;
    int width = 0; // pixels
    int height = 0;
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 1.0f;
    float v1 = 1.0f;
};

struct TextKey {
    std::string text;
    int pixelSize;
    bool bold;
    int outline;   // pixels of outline around the glyphs, 0 none
    int wrapWidth; // pixels, 0 for one line
    int align;     // 0 left, 1 centre, 2 right (wrapped lines)
    bool operator<(const TextKey& o) const {
        return std::tie(text, pixelSize, bold, outline, wrapWidth, align) <
               std::tie(o.text, o.pixelSize, o.bold, o.outline, o.wrapWidth, o.align);
    }
};

class TextCache {
public:
    // Atlas pages of `pageSize` pixels square, at most `maxPages` (at least 2) of them. A page of
    // 2048 (4 MB) holds all the labels of the menus at 1080 × 1920 (a tab sliding in adds its own to
    // those already shown); at 540 × 960 they take a quarter of it.
    explicit TextCache(int pageSize = 2048, int maxPages = 4);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Starts SDL_ttf and the font search; false (text disabled) when SDL_ttf fails.
    // The search (fontconfig loads its whole configuration, some 15 ms) runs on its
    // own thread while the game builds its scenes; the first text waits for it.
    bool Init(std::string& error);
    // True once the fonts are found; waits for the search the first time.
    bool Available();
    // The label's image; a zero-size one for empty text or on failure. A label that finds no
    // room, even with the labels of earlier frames dropped, empties the atlas first, calling
    // `beforeRebuild` so that draws already placed on its pages are made while those still hold
    // their images; Generation() then counts up, and every image got before it is gone.
    TextImage Get(const TextKey& key, std::uint64_t frame, const std::function<void()>& beforeRebuild = {});
    void Collect(std::uint64_t frame, std::uint64_t maxIdleFrames = 240);
    std::size_t Size() const { return images.size(); }
    std::uint64_t Generation() const { return generation; }
    int Pages() const { return static_cast<int>(pages.size()); }

    struct FontFiles {
        std::string bold;
        std::string regular;
    };
    // The files fontconfig picks for DejaVu Sans bold and book, "" where none; one
    // stands in for the other when only one is installed.
    static FontFiles FindFontFiles();

private:
    void FinishSearch();
    TTF_Font* Font(int pixelSize, bool bold, int outline);
    struct Entry {
        TextImage image;
        AtlasPacker::Place place; // unplaced: the image has a texture of its own
        std::uint64_t lastUsed = 0;
    };
    void Release(Entry& entry);
    // Frees the labels last used before `frame`.
    void DropUnusedSince(std::uint64_t frame);
    static constexpr std::uint64_t kRecentFrames = 30;
    void Rebuild();
    // Puts the `width` × `height` coverage (rows top first) in the atlas, or in a texture of its own.
    bool Store(Entry& entry, const std::vector<unsigned char>& coverage, int width, int height,
               std::uint64_t frame, const std::function<void()>& beforeRebuild);
    bool available = false;
    bool ttfStarted = false;
    std::future<FontFiles> search;
    std::string boldPath;
    std::string regularPath;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts;
    std::map<TextKey, Entry> images;
    AtlasPacker packer;
    std::vector<GLuint> pages;
    std::uint64_t generation = 0;
};

} // namespace Engine::detail
