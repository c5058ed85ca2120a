#pragma once
// Text rasterised by SDL2_ttf into GL textures, cached by string and style so
// an unchanged label costs nothing per frame. The font is DejaVu Sans (bold or
// book) found through fontconfig. Entries unused for a few seconds are freed.

#include <epoxy/gl.h>

#include <cstdint>
#include <future>
#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace Engine::detail {

struct TextImage {
    GLuint texture = 0;
    int width = 0; // pixels
    int height = 0;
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
    TextCache() = default;
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Starts SDL_ttf and the font search; false (text disabled) when SDL_ttf fails.
    // The search (fontconfig loads its whole configuration, some 15 ms) runs on its
    // own thread while the game builds its scenes; the first text waits for it.
    bool Init(std::string& error);
    // True once the fonts are found; waits for the search the first time.
    bool Available();
    // White glyphs with alpha; a zero-size image for empty text or on failure.
    const TextImage& Get(const TextKey& key, std::uint64_t frame);
    void Collect(std::uint64_t frame, std::uint64_t maxIdleFrames = 240);
    std::size_t Size() const { return images.size(); }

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
        std::uint64_t lastUsed = 0;
    };
    bool available = false;
    bool ttfStarted = false;
    std::future<FontFiles> search;
    std::string boldPath;
    std::string regularPath;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts;
    std::map<TextKey, Entry> images;
    TextImage empty;
};

} // namespace Engine::detail
