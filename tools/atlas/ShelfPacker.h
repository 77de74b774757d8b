#pragma once
// Places rectangles on pages in shelves (rows as tall as their tallest
// rectangle). Feed the tallest first for a tight fit.
#include <cstddef>
#include <vector>

class ShelfPacker {
public:
    explicit ShelfPacker(int pageSize) : pageWidth_(pageSize), pageHeight_(pageSize) {}
    ShelfPacker(int pageWidth, int pageHeight) : pageWidth_(pageWidth), pageHeight_(pageHeight) {}

    struct Place {
        int page = 0, x = 0, y = 0;
    };
    // False when the rectangle is larger than a page.
    bool place(int w, int h, Place& out);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // The part of a page in use (pages are cut to it).
    int usedWidth(int page) const { return pages_[static_cast<std::size_t>(page)].usedWidth; }
    int usedHeight(int page) const { return pages_[static_cast<std::size_t>(page)].usedHeight; }
    // Pixels of all pages as cut.
    long usedArea() const;

private:
    struct Shelf {
        int y, height, nextX;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int usedWidth = 0, usedHeight = 0;
    };
    bool placeOn(int page, int w, int h, Place& out);

    int pageWidth_, pageHeight_;
    std::vector<Page> pages_;
};
