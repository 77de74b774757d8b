/*
 * Measures a sprite's alpha in one scan for the visible bounds, then, unless the whole canvas is
 * opaque, in a second for the largest opaque rectangle. Both read pixels as 32-bit words with
 * alpha in the top byte.
 */
#include "SpriteShape.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

uint32_t alphaAt(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] >> 24;
}

// The largest rectangle of opaque pixels: row by row, the run of opaque
// pixels above each column is a histogram whose largest rectangle a stack
// finds in one pass.
SDL_Rect largestOpaque(SDL_Surface* s) {
    std::vector<int> run(static_cast<size_t>(s->w), 0);
    std::vector<int> stack;
    SDL_Rect best{0, 0, 0, 0};
    long bestArea = 0;
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) run[static_cast<size_t>(x)] = alphaAt(s, x, y) == 0xFF ? run[static_cast<size_t>(x)] + 1 : 0;
        stack.clear();
        // The extra column at x == w has height 0, which empties the stack and so measures
        // rectangles that reach the right edge.
        for (int x = 0; x <= s->w; ++x) {
            int h = x < s->w ? run[static_cast<size_t>(x)] : 0;
            while (!stack.empty() && run[static_cast<size_t>(stack.back())] >= h) {
                int height = run[static_cast<size_t>(stack.back())];
                stack.pop_back();
                // The column left on top is lower, so the rectangle starts just after it. With
                // runs 2, 3, 1, column 2 pops height 3 (left 1, area 3), then height 2 (left 0,
                // area 4).
                int left = stack.empty() ? 0 : stack.back() + 1;
                long area = static_cast<long>(height) * (x - left);
                if (area > bestArea) {
                    bestArea = area;
                    best = {left, y - height + 1, x - left, height};
                }
            }
            stack.push_back(x);
        }
    }
    return best;
}

}  // namespace

SpriteShape measureShape(SDL_Surface* s) {
    SpriteShape shape;
    // Inverted bounds: the first visible pixel replaces them all, and x1 stays -1 on an empty
    // canvas.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    bool all = true;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            uint32_t a = alphaAt(s, x, y);
            if (a != 0xFF) all = false;
            if (a == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    shape.allOpaque = all;
    if (x1 < 0) return shape;
    x0 = std::max(0, x0 - 1);
    y0 = std::max(0, y0 - 1);
    x1 = std::min(s->w - 1, x1 + 1);
    y1 = std::min(s->h - 1, y1 + 1);
    shape.kept = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    shape.opaque = all ? SDL_Rect{0, 0, s->w, s->h} : largestOpaque(s);
    return shape;
}
