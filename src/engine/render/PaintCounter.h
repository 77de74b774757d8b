#pragma once
// Pixels the renderers asked the device to fill, counted as they draw: a
// clear, a filled rectangle, a sprite's whole rectangle (its transparent
// pixels cost as much as its opaque ones), each clipped to where it lands.
// Divided by the frames and the screen's pixels it is the overdraw.
#include <SDL.h>

namespace eng {

class PaintCounter {
public:
    static void add(double pixels) { total_ += pixels; }
    // The part of r inside clip.
    static void addRect(const SDL_Rect& r, const SDL_Rect& clip);
    static void addRect(const SDL_FRect& r, const SDL_Rect& clip);
    // A convex quad (corners in order), clipped to clip.
    static void addQuad(const SDL_FPoint (&corners)[4], const SDL_Rect& clip);
    static double total() { return total_; }
    static void reset() { total_ = 0; }

private:
    static inline double total_ = 0;
};

}  // namespace eng
