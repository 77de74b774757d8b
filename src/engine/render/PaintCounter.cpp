/*
 * Adds up how many pixels drawing covers, counting only what lies inside a clip rectangle. Upright
 * rectangles need just the overlap of their spans on both axes, while a free quad is cut to the
 * clip as a polygon and then measured. Each result goes onto the same running total_, so pixels
 * painted twice count twice.
 */
#include "engine/render/PaintCounter.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Stops at zero, since two negative spans would otherwise multiply into a positive area.
double overlap(double a0, double a1, double b0, double b1) { return std::max(0.0, std::min(a1, b1) - std::max(a0, b0)); }

}  // namespace

void PaintCounter::addRect(const SDL_Rect& r, const SDL_Rect& clip) {
    total_ += overlap(r.x, r.x + r.w, clip.x, clip.x + clip.w) * overlap(r.y, r.y + r.h, clip.y, clip.y + clip.h);
}

void PaintCounter::addRect(const SDL_FRect& r, const SDL_Rect& clip) {
    total_ += overlap(r.x, r.x + r.w, clip.x, clip.x + clip.w) * overlap(r.y, r.y + r.h, clip.y, clip.y + clip.h);
}

void PaintCounter::addQuad(const SDL_FPoint (&c)[4], const SDL_Rect& clip) {
    // Cut by each side of the clip rectangle, then the shoelace area.
    struct P {
        double x, y;
    };
    // A quad cut by four sides keeps at most eight corners.
    P poly[8] = {{c[0].x, c[0].y}, {c[1].x, c[1].y}, {c[2].x, c[2].y}, {c[3].x, c[3].y}}, next[8];
    int n = 4;
    const double edges[4] = {static_cast<double>(clip.x), static_cast<double>(clip.x + clip.w),
                             static_cast<double>(clip.y), static_cast<double>(clip.y + clip.h)};
    // Sides run left, right, top, bottom: even ones keep larger coordinates, odd ones smaller.
    for (int side = 0; side < 4 && n >= 3; ++side) {
        auto coord = [side](const P& p) { return side < 2 ? p.x : p.y; };
        auto inside = [&](const P& p) { return side % 2 == 0 ? coord(p) >= edges[side] : coord(p) <= edges[side]; };
        int m = 0;
        for (int i = 0; i < n; ++i) {
            const P& a = poly[i];
            const P& b = poly[(i + 1) % n];
            if (inside(a)) next[m++] = a;
            if (inside(a) != inside(b)) {
                // One end is inside and the other is not, so the coordinates differ and the
                // divisor is never zero.
                double t = (edges[side] - coord(a)) / (coord(b) - coord(a));
                next[m++] = {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            }
        }
        n = m;
        std::copy(next, next + n, poly);
    }
    double area = 0;
    for (int i = 0; i < n; ++i) {
        const P& a = poly[i];
        const P& b = poly[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    // The sum's sign depends on the corners' winding, hence fabs. A quad cut away entirely adds 0.
    total_ += std::fabs(area) / 2;
}

}  // namespace eng
