#pragma once
// Places rectangles on the square pages of a texture atlas, in shelves (rows of one height, filled
// left to right), and takes them back: a freed place is a gap in its shelf that a later rectangle
// no wider and no taller reuses, and a page whose last rectangle goes is whole again. No GL here:
// the text cache owns the textures and asks this where each image goes.

#include <vector>

namespace Engine::detail {

class AtlasPacker {
public:
    struct Place {
        int page = -1; // -1: no room
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool Placed() const { return page >= 0; }
    };

    // Pages of `pageSize` pixels square, at most `maxPages` of them.
    AtlasPacker(int pageSize, int maxPages);

    // Room for `width` × `height` pixels on the first page with room, opening a page when none has
    // it, `mayOpen` allows and one may still be added; unplaced when the rectangle is larger than a
    // page or no page has room.
    Place Allocate(int width, int height, bool mayOpen = true);
    // Gives back a place Allocate returned (and not given back since, nor cleared).
    void Free(const Place& place);
    // Every page empty; the pages stay open.
    void Clear();

    int Pages() const { return static_cast<int>(pages.size()); }
    int PageSize() const { return pageSize; }
    // Pixels held by placed rectangles on `page`.
    long long Used(int page) const { return pages[static_cast<std::size_t>(page)].used; }

private:
    struct Span {
        int x;
        int width;
    };
    struct Shelf {
        int y;
        int height;
        std::vector<Span> free; // by x, never touching (neighbours merge)
    };
    struct Page {
        std::vector<Shelf> shelves; // by y, stacked from the top without gaps
        int top = 0;                // first row above the last shelf
        long long used = 0;
    };
    Place TryPage(int index, int width, int height);
    Place Take(int page, Shelf& shelf, std::size_t span, int width, int height);

    int pageSize;
    int maxPages;
    std::vector<Page> pages;
};

} // namespace Engine::detail
