/*
 * Puts each rectangle in the first shelf with room, trying the pages in order, then opens a new
 * shelf or, when no page takes it, a new page.
 */
#include "ShelfPacker.h"

#include <algorithm>

bool ShelfPacker::place(int w, int h, Place& out) {
    if (w > pageWidth_ || h > pageHeight_) return false;
    for (int p = 0; p < pageCount(); ++p)
        if (placeOn(p, w, h, out)) return true;
    pages_.emplace_back();
    // Cannot fail: the size was checked above and the page is empty.
    return placeOn(pageCount() - 1, w, h, out);
}

bool ShelfPacker::placeOn(int page, int w, int h, Place& out) {
    Page& pg = pages_[static_cast<size_t>(page)];
    auto put = [&](Shelf& s) {
        out = {page, s.nextX, s.y};
        s.nextX += w;
        pg.usedWidth = std::max(pg.usedWidth, s.nextX);
        pg.usedHeight = std::max(pg.usedHeight, s.y + h);
    };
    for (Shelf& s : pg.shelves) {
        if (h <= s.height && s.nextX + w <= pageWidth_) {
            put(s);
            return true;
        }
    }
    int top = pg.shelves.empty() ? 0 : pg.shelves.back().y + pg.shelves.back().height;
    if (top + h > pageHeight_) return false;
    // The first rectangle fixes the shelf's height for good, so a taller one later needs another
    // shelf.
    pg.shelves.push_back({top, h, 0});
    put(pg.shelves.back());
    return true;
}

long ShelfPacker::usedArea() const {
    long area = 0;
    for (const Page& p : pages_) area += static_cast<long>(p.usedWidth) * p.usedHeight;
    return area;
}
