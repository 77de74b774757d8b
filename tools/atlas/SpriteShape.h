#pragma once
// What of a sprite's canvas the atlas needs to keep and what hides what is
// behind it: the rectangle around its visible pixels (with a transparent
// pixel kept around them, so filtering at the edge reads what it read on the
// whole canvas) and its largest rectangle of fully opaque pixels.
#include <SDL.h>

struct SpriteShape {
    SDL_Rect kept{0, 0, 0, 0};    // in canvas pixels from the top-left; empty for an empty canvas
    SDL_Rect opaque{0, 0, 0, 0};  // the largest fully opaque rectangle; empty when there is none
    bool allOpaque = false;       // every pixel of the canvas is opaque
};

// pixels: ARGB8888.
SpriteShape measureShape(SDL_Surface* pixels);
