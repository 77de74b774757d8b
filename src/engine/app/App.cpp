/*
 * Composes a scene's picture and can do so in memory to save it as a PNG. writeScreenshot makes a
 * surface, has SDL's software renderer draw into it through drawPicture, then hands the pixels to
 * writePng. Callers get just a bool.
 */
#include "engine/app/App.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Viewport.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Ui.h"

namespace eng {

void drawPicture(Renderer& renderer, Scene& scene, const Viewport& port) {
    renderer.drawWorld(scene, port);
    drawUi(scene, renderer.sdl(), port);
}

bool writePng(SDL_Surface* s, const std::string& path) {
    if (IMG_SavePNG(s, path.c_str()) != 0) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(), IMG_GetError());
        return false;
    }
    return true;
}

bool writeScreenshot(Engine& engine, const std::string& path, int width, int height) {
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "cannot take a %dx%d picture\n", width, height);
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!sdl) {
        std::fprintf(stderr, "cannot draw a picture: %s\n", SDL_GetError());
        // The surface is null here if its own creation failed; SDL_FreeSurface accepts that.
        SDL_FreeSurface(surface);
        return false;
    }
    // The picture's own viewport stands in for the window's while it is drawn.
    Viewport saved = viewport();
    viewport() = fitViewport(width, height);
    {
        Renderer renderer(sdl);
        drawPicture(renderer, engine.scene(), viewport());
        // SDL may queue draw calls, so they are flushed into the surface before its pixels are
        // read. The block then ends the Renderer before the SDL renderer it was given.
        SDL_RenderFlush(sdl);
    }
    viewport() = saved;
    SDL_DestroyRenderer(sdl);
    bool ok = writePng(surface, path);
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace eng
