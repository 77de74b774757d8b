/*
 * Draws the canvases of a scene in order with SDL, each node's image and then its text, and last
 * the key highlight on top. Nodes come from UiLayout in canvas units with y up and are turned into
 * window pixels by toScreen(). draw() sets the viewport and clip rectangle itself and puts the
 * renderer's former viewport, clip, blend mode and draw colour back at the end, so the helpers
 * change the blend mode and colour freely.
 */
#include "engine/ui/UiRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Atlas.h"
#include "engine/render/PaintCounter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiNavigation.h"
#include "engine/ui/UiTextCache.h"

namespace eng {

namespace {

// The highlight: a warm frame with a dark edge, in canvas units.
constexpr float kHighlightGap = 10;
constexpr float kHighlightWidth = 7;
constexpr float kHighlightEdge = 3;
constexpr Color kHighlightColor{1.0f, 0.82f, 0.25f, 1.0f};
constexpr Color kHighlightEdgeColor{0.23f, 0.14f, 0.09f, 1.0f};

// Rounds rather than truncates, so 0.5 gives 128, and clamps first because a value above 1 would
// not fit a Uint8.
Uint8 byte(float v) { return static_cast<Uint8>(std::lround(clampf(v, 0, 1) * 255.0f)); }

Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// max.y is the top edge in canvas space, so it becomes the window y: with the viewport's bottom at
// 600 and scale 2, a rect from y 100 to 200 starts at 200 and is 200 high.
SDL_FRect toScreen(const Bounds& r, const Viewport& view, float scale) {
    return {static_cast<float>(view.x) + r.min.x * scale,
            static_cast<float>(view.y + view.height) - r.max.y * scale, r.size().x * scale, r.size().y * scale};
}

// The largest rectangle of the given aspect inside dst, centred.
SDL_FRect fitted(SDL_FRect dst, float aspect) {
    if (aspect <= 0 || dst.w <= 0 || dst.h <= 0) return dst;
    // A 200 by 100 box with aspect 1 is too wide, so the result is 100 by 100, moved right by 50.
    if (dst.w / dst.h > aspect) {
        float w = dst.h * aspect;
        return {dst.x + (dst.w - w) * 0.5f, dst.y, w, dst.h};
    }
    float h = dst.w / aspect;
    return {dst.x, dst.y + (dst.h - h) * 0.5f, dst.w, h};
}

// Slider fills and handles follow values that code may have set directly.
bool updateSliders(const std::vector<UiNode>& nodes) {
    bool any = false;
    for (const UiNode& n : nodes)
        if (auto* s = n.object->getComponent<Slider>(); s && s->isActiveAndEnabled()) {
            s->updateVisuals();
            any = true;
        }
    return any;
}

}  // namespace

void UiRenderer::draw(Scene& scene, SDL_Renderer* r, const Viewport& view) {
    if (!r) return;
    SDL_Rect savedViewport, savedClip;
    SDL_RenderGetViewport(r, &savedViewport);
    bool clipped = SDL_RenderIsClipEnabled(r);
    SDL_RenderGetClipRect(r, &savedClip);
    SDL_BlendMode savedBlend;
    SDL_GetRenderDrawBlendMode(r, &savedBlend);
    Uint8 cr, cg, cb, ca;
    SDL_GetRenderDrawColor(r, &cr, &cg, &cb, &ca);

    // A null viewport means the whole target, so the coordinates below are window pixels and the
    // view's offset is added only once, in toScreen().
    SDL_RenderSetViewport(r, nullptr);
    SDL_Rect clip{view.x, view.y, view.width, view.height};
    SDL_RenderSetClipRect(r, &clip);
    for (Canvas* canvas : UiLayout::canvases(scene)) {
        auto nodes = UiLayout::build(*canvas, view);
        // updateVisuals() may move fills and handles, which leaves the rectangles just built out
        // of date, hence the second build.
        if (updateSliders(nodes)) nodes = UiLayout::build(*canvas, view);
        float scale = UiLayout::scaleFactor(*canvas, view);
        for (const UiNode& n : nodes) {
            drawImage(r, n, view, scale);
            drawText(r, n, view, scale);
        }
    }
    drawHighlight(r, view);
    uiTextCache().sweep(r);

    // The viewport goes back before the clip, because SDL takes the clip rectangle relative to the
    // viewport.
    SDL_RenderSetViewport(r, &savedViewport);
    SDL_RenderSetClipRect(r, clipped ? &savedClip : nullptr);
    SDL_SetRenderDrawBlendMode(r, savedBlend);
    SDL_SetRenderDrawColor(r, cr, cg, cb, ca);
}

void UiRenderer::drawHighlight(SDL_Renderer* r, const Viewport& view) {
    GameObject* g = uiNavigation().highlighted();
    UiNode node;
    if (!g || !UiLayout::place(*g, view, node)) return;
    const float scale = UiLayout::scaleFactor(*node.canvas, view);
    const SDL_FRect box = toScreen(node.rect, view, scale);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    // A frame is four bars around the box, the edge's a little wider.
    auto frame = [&](float gap, float width, Color c) {
        const float o = gap * scale, w = width * scale;
        const SDL_FRect bars[] = {{box.x - o - w, box.y - o - w, box.w + 2 * (o + w), w},
                                  {box.x - o - w, box.y + box.h + o, box.w + 2 * (o + w), w},
                                  {box.x - o - w, box.y - o, w, box.h + 2 * o},
                                  {box.x + box.w + o, box.y - o, w, box.h + 2 * o}};
        SDL_SetRenderDrawColor(r, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        SDL_RenderFillRectsF(r, bars, 4);
    };
    // The dark frame spans 7 to 20 units from the box and the bright one 10 to 17 on top of it,
    // leaving 3 units of dark on both sides.
    frame(kHighlightGap - kHighlightEdge, kHighlightWidth + 2 * kHighlightEdge, kHighlightEdgeColor);
    frame(kHighlightGap, kHighlightWidth, kHighlightColor);
}

void UiRenderer::drawImage(SDL_Renderer* r, const UiNode& node, const Viewport& view, float scale) {
    auto* img = node.object->getComponent<Image>();
    if (!img || !img->enabled()) return;
    const Button* button = node.object->getComponent<Button>();
    const Sprite& shown = button ? button->shownSprite(img->sprite) : img->sprite;
    Color c = button ? times(img->color, button->tint()) : img->color;
    c.a *= node.alpha;
    // Such an image can still take touches, since the hit test in UiLayout looks at neither alpha
    // nor sprite.
    if (c.a <= 0 || shown.name == "Transparent") return;
    SDL_FRect dst = toScreen(node.rect, view, scale);
    float fill = clampf(img->fillAmount, 0, 1);
    const AtlasSprite* sprite = shown.name.empty() ? nullptr : atlas().ready(shown.name);
    if (!sprite || !sprite->texture || sprite->w <= 0 || sprite->h <= 0) {
        // A plain panel, or a sprite the atlas lacks: its colour shows where it goes.
        dst.w *= fill;
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, byte(c.r), byte(c.g), byte(c.b), byte(c.a));
        SDL_RenderFillRectF(r, &dst);
        PaintCounter::addRect(dst, SDL_Rect{view.x, view.y, view.width, view.height});
        return;
    }
    const float cw = static_cast<float>(sprite->canvasW), ch = static_cast<float>(sprite->canvasH);
    if (img->preserveAspect) dst = fitted(dst, cw / ch);
    // The picture's left `fill` share shows in the box's left `fill` share
    // (mirrored there when the object is). Of it, only the kept pixels are
    // drawn, where they lie in the picture.
    bool flipX = node.scale.x < 0, flipY = node.scale.y < 0;
    // In shares of the full picture: with canvasW 100, keptX 10, w 60 and fill 0.5, left is 0.1
    // and right 0.5, so 40 source pixels go to a strip 0.4 of the box wide.
    float left = static_cast<float>(sprite->keptX) / cw, right = std::min(fill, (sprite->keptX + sprite->w) / cw);
    float top = static_cast<float>(sprite->keptY) / ch, bottom = (sprite->keptY + sprite->h) / ch;
    if (right <= left || dst.w <= 0) return;
    SDL_Rect src{sprite->x + static_cast<int>(std::lround(left * cw)) - sprite->keptX, sprite->y, 0, sprite->h};
    src.w = static_cast<int>(std::lround(right * cw)) - sprite->keptX - (src.x - sprite->x);
    if (src.w <= 0) return;
    // Mirrored, the strip is measured from the fill's end: with the numbers above and flipX it
    // starts at 0.5 - 0.5 = 0, and the empty 0.1 moves to its right.
    SDL_FRect part{dst.x + (flipX ? fill - right : left) * dst.w, dst.y + (flipY ? 1 - bottom : top) * dst.h,
                   (right - left) * dst.w, (bottom - top) * dst.h};
    dst = part;
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureBlendMode(sprite->texture, SDL_BLENDMODE_BLEND);
    // The modulation stays on the texture, so each draw sets it anew; otherwise one image's tint
    // would carry over to the next one sharing the texture.
    SDL_SetTextureColorMod(sprite->texture, byte(c.r), byte(c.g), byte(c.b));
    SDL_SetTextureAlphaMod(sprite->texture, byte(c.a));
    SDL_RenderCopyExF(r, sprite->texture, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    PaintCounter::addRect(dst, SDL_Rect{view.x, view.y, view.width, view.height});
}

void UiRenderer::drawText(SDL_Renderer* r, const UiNode& node, const Viewport& view, float scale) {
    auto* label = node.object->getComponent<Text>();
    if (!label || !label->enabled() || label->text.empty() || label->color.a * node.alpha <= 0) return;
    TextLayout::Alignment align;
    if (!TextLayout::parseAlignment(label->alignment, align)) align = {};
    SDL_FRect box = toScreen(node.rect, view, scale);
    // The size takes in both canvas and object scale, so the text is requested at its final size:
    // font size 32, scale 1.5 and node scale 0.5 give 24.
    int pixelSize = static_cast<int>(std::lround(static_cast<float>(label->fontSize) * scale * std::fabs(node.scale.y)));
    // A label without width (a point-anchored caption) does not wrap.
    int wrapWidth = label->wrap && box.w >= 1 ? static_cast<int>(std::lround(box.w)) : 0;
    UiTextCache::Picture pic = uiTextCache().get(r, *label, pixelSize, wrapWidth, align.horizontal);
    if (!pic.texture) return;
    int boxW = static_cast<int>(std::lround(box.w)), boxH = static_cast<int>(std::lround(box.h));
    // Placed at whole pixels and in the picture's own size, so it is copied without stretching; a
    // picture larger than the box sticks out of it. The vertical sign is flipped because window y
    // runs down.
    SDL_Rect dst{static_cast<int>(std::lround(box.x)) + TextLayout::align(boxW, pic.width, align.horizontal),
                 static_cast<int>(std::lround(box.y)) + TextLayout::align(boxH, pic.height, -align.vertical),
                 pic.width, pic.height};
    const Color& c = label->color;
    SDL_SetTextureColorMod(pic.texture, byte(c.r), byte(c.g), byte(c.b));
    SDL_SetTextureAlphaMod(pic.texture, byte(c.a * node.alpha));
    SDL_RenderCopy(r, pic.texture, nullptr, &dst);
    PaintCounter::addRect(dst, SDL_Rect{view.x, view.y, view.width, view.height});
}

}  // namespace eng
