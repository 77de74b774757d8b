#pragma once
// Draws the canvases of a scene over the world, in window pixels (the
// renderer without a logical size or scale), clipped to the viewport.
struct SDL_Renderer;

namespace eng {

class Scene;
struct UiNode;
struct Viewport;

class UiRenderer {
public:
    static void draw(Scene& scene, SDL_Renderer* renderer, const Viewport& view);

private:
    static void drawImage(SDL_Renderer* r, const UiNode& node, const Viewport& view, float scale);
    static void drawText(SDL_Renderer* r, const UiNode& node, const Viewport& view, float scale);
    // The frame around the control that the keys would press.
    static void drawHighlight(SDL_Renderer* r, const Viewport& view);
};

}  // namespace eng
