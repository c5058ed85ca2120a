/*
 * Packs rectangles into square pages cut into horizontal shelves, each shelf keeping its free gaps
 * sorted by x. Allocate tries the open pages in order through TryPage, which picks or adds a shelf
 * and lets Take cut the space out. Free returns a rectangle to its shelf by the position in its
 * Place, so callers must hand back the Place unchanged, and once.
 */
#include "engine/platform/sdl/detail/AtlasPacker.hpp"

#include <algorithm>

namespace Engine::detail {

AtlasPacker::AtlasPacker(int pageSize, int maxPages)
    : pageSize(std::max(pageSize, 1)), maxPages(std::max(maxPages, 1)) {}

// Cuts from the gap's left end, so the list stays sorted, and drops a gap that reaches zero width.
// The caller has already checked that the gap is wide enough.
AtlasPacker::Place AtlasPacker::Take(int page, Shelf& shelf, std::size_t span, int width, int height) {
    Span& s = shelf.free[span];
    const Place place{page, s.x, shelf.y, width, height};
    s.x += width;
    s.width -= width;
    if (s.width == 0) {
        shelf.free.erase(shelf.free.begin() + static_cast<std::ptrdiff_t>(span));
    }
    pages[static_cast<std::size_t>(page)].used += static_cast<long long>(width) * height;
    return place;
}

AtlasPacker::Place AtlasPacker::TryPage(int index, int width, int height) {
    Page& page = pages[static_cast<std::size_t>(index)];
    // A shelf of about the rectangle's height first (labels of one size share a height), the
    // tightest one; then a new shelf on top; then any taller shelf with a gap, wasting its height
    // rather than failing.
    const int snug = height + height / 4 + 2;
    for (int pass = 0; pass < 2; ++pass) {
        Shelf* best = nullptr;
        std::size_t bestSpan = 0;
        for (Shelf& shelf : page.shelves) {
            if (shelf.height < height || (pass == 0 && shelf.height > snug) ||
                (best && shelf.height >= best->height)) {
                continue;
            }
            for (std::size_t i = 0; i < shelf.free.size(); ++i) {
                if (shelf.free[i].width >= width) {
                    best = &shelf;
                    bestSpan = i;
                    break;
                }
            }
        }
        if (best) {
            return Take(index, *best, bestSpan, width, height);
        }
        // Only the first pass adds a shelf; the second runs when too few rows are left above the
        // top one.
        if (pass == 0 && page.top + height <= pageSize) {
            page.shelves.push_back({page.top, height, {{0, pageSize}}});
            page.top += height;
            return Take(index, page.shelves.back(), 0, width, height);
        }
    }
    return {};
}

AtlasPacker::Place AtlasPacker::Allocate(int width, int height, bool mayOpen) {
    if (width <= 0 || height <= 0 || width > pageSize || height > pageSize) {
        return {};
    }
    for (int i = 0; i < Pages(); ++i) {
        const Place place = TryPage(i, width, height);
        if (place.Placed()) {
            return place;
        }
    }
    if (!mayOpen || Pages() >= maxPages) {
        return {};
    }
    pages.emplace_back();
    return TryPage(Pages() - 1, width, height);
}

// Ignores an unplaced result, a page that isn't open and a y where no shelf starts.
void AtlasPacker::Free(const Place& place) {
    if (!place.Placed() || place.page >= Pages()) {
        return;
    }
    Page& page = pages[static_cast<std::size_t>(place.page)];
    const auto shelf = std::find_if(page.shelves.begin(), page.shelves.end(),
                                    [&](const Shelf& s) { return s.y == place.y; });
    if (shelf == page.shelves.end()) {
        return;
    }
    page.used -= static_cast<long long>(place.width) * place.height;
    auto& free = shelf->free;
    auto at =
        std::lower_bound(free.begin(), free.end(), place.x, [](const Span& s, int x) { return s.x < x; });
    // With gaps 0-10 and 30-100, freeing x 10, width 20 joins the right gap into 10-100, then the
    // left into 0-100.
    at = free.insert(at, {place.x, place.width});
    // Merge with the gap after it, then with the one before it.
    if (at + 1 != free.end() && at->x + at->width == (at + 1)->x) {
        at->width += (at + 1)->width;
        free.erase(at + 1);
    }
    if (at != free.begin() && (at - 1)->x + (at - 1)->width == at->x) {
        (at - 1)->width += at->width;
        at = free.erase(at) - 1;
    }
    // Empty shelves at the top give their rows back, so a page can be stacked anew.
    while (!page.shelves.empty() && page.shelves.back().free.size() == 1 &&
           page.shelves.back().free[0].width == pageSize) {
        page.top = page.shelves.back().y;
        page.shelves.pop_back();
    }
}

void AtlasPacker::Clear() {
    // Pages stay open, so Pages() is unchanged; Places handed out earlier no longer count.
    for (Page& page : pages) {
        page = Page{};
    }
}

} // namespace Engine::detail
